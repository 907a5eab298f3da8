#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;

namespace kai {

// The splash screen the program starts with. It closes 3 s after opening, on any key, or on a click on
// its picture or its frame, whichever comes first, and then says so once through `cerrado`.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    // carpetaImagenes: the program's "Imagenes" folder.
    explicit frmSplash(const QString& carpetaImagenes, QWidget* padre = nullptr);

    QTimer* Timer1() { return &timer1_; }

signals:
    void cerrado();

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    QTimer timer1_;
    bool avisado_ = false;
};

} // namespace kai
