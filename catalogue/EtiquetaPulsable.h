#pragma once

#include <QLabel>

namespace kai {

// A label or picture that reacts to a click of the left button (released over it). Without text or
// picture it is a transparent click region: the pointer turns into a hand over it and, when asked to,
// a light outline shows which part of the sheet underneath it enlarges.
class EtiquetaPulsable : public QLabel {
    Q_OBJECT
public:
    explicit EtiquetaPulsable(QWidget* padre = nullptr);

    void PonResalteAlPasar(bool resaltar) { resaltar_ = resaltar; }

signals:
    void pulsada();

protected:
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void enterEvent(QEnterEvent* evento) override;
    void leaveEvent(QEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    bool resaltar_ = false;
    bool encima_ = false;
};

} // namespace kai
