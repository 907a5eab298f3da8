#pragma once

#include "report/AnexoBandas.h"

#include <QDialog>
#include <QPixmap>

#include <functional>

namespace kai {

// The report's octave-band annex on screen: the table and the chart as the document prints them.
class VisorBandas : public QDialog {
    Q_OBJECT
public:
    VisorBandas(QWidget* propietario, const BandasInforme& bandas);
    std::function<void()> alCerrar;

protected:
    void done(int resultado) override;
};

// A small picture of the annex page for the report screen's previews: a page with its heading, the table's
// lines and the chart drawn from the project's own figures. `resaltada` frames it as the page in view.
QPixmap MiniaturaAnexoBandas(const BandasInforme& bandas, QSize tamano, bool resaltada);

} // namespace kai
