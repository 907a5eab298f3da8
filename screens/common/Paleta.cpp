#include "Paleta.h"

#include <QApplication>

#include <algorithm>
#include <utility>
#include <vector>

namespace kai {

QPalette PaletaPrograma() {
    QPalette p(kNegro, kFondoVentana);
    p.setColor(QPalette::Window, kFondoVentana);
    p.setColor(QPalette::WindowText, kTexto);
    p.setColor(QPalette::Base, kBlanco);
    p.setColor(QPalette::AlternateBase, kFilaAlterna);
    p.setColor(QPalette::Text, kTexto);
    p.setColor(QPalette::Button, kFondoVentana);
    p.setColor(QPalette::ButtonText, kTexto);
    p.setColor(QPalette::BrightText, kBlanco);
    p.setColor(QPalette::Highlight, kAzulMedio);
    p.setColor(QPalette::HighlightedText, kBlanco);
    p.setColor(QPalette::Link, kAzulMedio);
    p.setColor(QPalette::LinkVisited, kAzulOscuro);
    p.setColor(QPalette::ToolTipBase, kBlanco);
    p.setColor(QPalette::ToolTipText, kTexto);
    p.setColor(QPalette::PlaceholderText, kDesactivadoTexto);
    for (const auto rol : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rol, kDesactivadoTexto);
    p.setColor(QPalette::Disabled, QPalette::Button, kDesactivadoFondo);
    p.setColor(QPalette::Disabled, QPalette::Base, kDesactivadoFondo);
    return p;
}

void AplicaPaletaPrograma() {
    QApplication::setPalette(PaletaPrograma());
}

QString ConColores(const QString& hojaEstilo) {
    static const std::vector<std::pair<QString, QColor>> roles = [] {
        std::vector<std::pair<QString, QColor>> lista{
            {QStringLiteral("$amarilloAviso"), kAmarilloAviso},
            {QStringLiteral("$azulMedio"), kAzulMedio},
            {QStringLiteral("$azulNoche"), kAzulNoche},
            {QStringLiteral("$azulOscuro"), kAzulOscuro},
            {QStringLiteral("$blanco"), kBlanco},
            {QStringLiteral("$bordeCampo"), kBordeCampo},
            {QStringLiteral("$bordeLista"), kBordeLista},
            {QStringLiteral("$bordePanel"), kBordePanel},
            {QStringLiteral("$desactivadoBorde"), kDesactivadoBorde},
            {QStringLiteral("$desactivadoBordeFuerte"), kDesactivadoBordeFuerte},
            {QStringLiteral("$desactivadoFondo"), kDesactivadoFondo},
            {QStringLiteral("$desactivadoFondoFuerte"), kDesactivadoFondoFuerte},
            {QStringLiteral("$desactivadoTexto"), kDesactivadoTexto},
            {QStringLiteral("$filaAlterna"), kFilaAlterna},
            {QStringLiteral("$fondoBandas"), kFondoBandas},
            {QStringLiteral("$rejilla"), kRejilla},
            {QStringLiteral("$fondoClaro"), kFondoClaro},
            {QStringLiteral("$fondoVentana"), kFondoVentana},
            {QStringLiteral("$grisLinea"), kGrisLinea},
            {QStringLiteral("$grisMarco"), kGrisMarco},
            {QStringLiteral("$marcaAgua"), kMarcaAgua},
            {QStringLiteral("$marcoImagen"), kMarcoImagen},
            {QStringLiteral("$naranja"), kNaranja},
            {QStringLiteral("$naranjaBorde"), kNaranjaBorde},
            {QStringLiteral("$naranjaEncima"), kNaranjaEncima},
            {QStringLiteral("$naranjaPulsado"), kNaranjaPulsado},
            {QStringLiteral("$negro"), kNegro},
            {QStringLiteral("$panel"), kPanel},
            {QStringLiteral("$resaltado"), kResaltado},
            {QStringLiteral("$rojo"), kRojo},
            {QStringLiteral("$rojoBorde"), kRojoBorde},
            {QStringLiteral("$rojoVivo"), kRojoVivo},
            {QStringLiteral("$rojoVivoBorde"), kRojoVivoBorde},
            {QStringLiteral("$sombra"), kSombra},
            {QStringLiteral("$texto"), kTexto},
            {QStringLiteral("$textoAviso"), kTextoAviso},
            {QStringLiteral("$textoSecundario"), kTextoSecundario},
            {QStringLiteral("$textoSobreAzul"), kTextoSobreAzul},
            {QStringLiteral("$textoTenue"), kTextoTenue},
            {QStringLiteral("$verde"), kVerde},
            {QStringLiteral("$verdeLima"), kVerdeLima},
            {QStringLiteral("$verdeBorde"), kVerdeBorde},
            {QStringLiteral("$verdeFondo"), kVerdeFondo},
        };
        // Longer names first, so "$panel" never eats the start of a longer role's name.
        std::ranges::sort(lista,
                          [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
        return lista;
    }();
    QString resultado = hojaEstilo;
    for (const auto& [nombre, color] : roles)
        resultado.replace(nombre, color.name(QColor::HexRgb).toUpper());
    return resultado;
}

} // namespace kai
