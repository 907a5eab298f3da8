#pragma once

#include <QLabel>

namespace kai {

// A picture that reacts to a click while it is enabled. A disabled picture is still drawn as it is (it
// is not greyed out); it just ignores clicks.
class ImagenPulsable : public QLabel {
    Q_OBJECT
public:
    explicit ImagenPulsable(QWidget* padre = nullptr);

    void setHabilitada(bool habilitada);
    bool habilitada() const { return habilitada_; }

signals:
    void pulsada();

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    bool habilitada_ = true;
    bool pulsando_ = false;
};

} // namespace kai
