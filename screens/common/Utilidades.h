#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QValidator>

#include <optional>

#include <initializer_list>
#include <string>
#include <string_view>

class QLineEdit;
class QWidget;

namespace kai {

struct EstadoPrograma;

// Text between the core (UTF-8 std::string) and Qt.
inline QString aQ(const std::string& texto) {
    return QString::fromStdString(texto);
}
inline std::string deQ(const QString& texto) {
    return texto.toStdString();
}

// The number formats of the whole program (decimal comma whatever the locale), as QString.
QString TextoG(float x);
QString TextoR(double x, int decimales);

// A path under the program folder, e.g. RutaAsset(estado, {"Imagenes", "Casa", "CasaTecho.jpg"}).
QString RutaAsset(const EstadoPrograma& estado, std::initializer_list<std::string_view> partes);

// Loads a picture for a screen. A missing or unreadable file gives a neutral frame of the size asked
// (or 160 × 120) with the file's name in it, never an empty control or a crash.
QPixmap CargaImagen(const QString& ruta, QSize tamano = {});

// Numeric text boxes accept digits and one decimal comma. A point, typed on the main keyboard or the
// keypad or in pasted text, is the decimal comma ("3.5" is 3,5), except in pasted numbers written the
// Spanish way, whose points group thousands and are dropped ("1.234,5", "1.234.567"). Other characters
// (a unit, spaces) are dropped; an edit that would leave a second comma or bring a minus sign is refused
// whole, so that "3,5,2" or "-5" never turns into another number.
class ValidadorNumerico : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& texto, int& posicion) const override;
};
// Makes a box numeric. Its text is also selected as the box takes the focus (from the keyboard, a click or
// the program), so that what the user types replaces the value and merely entering the box loses nothing;
// returning to the window leaves the selection as the user left it.
void HazNumerico(QLineEdit* caja);

// The number in a box, or nothing when the text is not a number ("", ",", "3,5,2").
std::optional<float> NumeroDe(const QLineEdit* caja);

// Screens drawn to a fixed design size: their controls move into a canvas of that size, kept centred
// across the screen when the screen is wider (a maximized stage window on a large display). Inside the
// canvas every control keeps its design position. The widgets in `fuera` stay on the screen itself and
// span its whole width (heading bands). Returns the canvas.
QWidget* CentraDiseno(QWidget* pantalla, QSize diseno, std::initializer_list<QWidget*> fuera = {});

// The sans face the screens use: Verdana where installed, otherwise the closest installed sans face.
QString FamiliaInterfaz();

// The caption of a window that shows no title text. An empty title would make the window system put the
// program's name on the title bar, so the caption is a single blank.
QString TituloVacio();

} // namespace kai
