#pragma once

#include "screens/common/Marco.h"

#include <QDialog>

namespace kai {

// Shown when no catalogue product can make the room comply: explains what to do and offers to re-plan
// the same room or to start a new project. However it closes, the room screen comes back through the
// main window's timer.
class frmNoCumple : public QDialog {
    Q_OBJECT
public:
    explicit frmNoCumple(Marco& marco, QWidget* propietario = nullptr);

    void done(int resultado) override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Replantear();
    void Reiniciar();

    Marco& marco_;
    bool cerrado_ = false;
};

} // namespace kai
