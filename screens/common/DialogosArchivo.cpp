#include "DialogosArchivo.h"

#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QStandardPaths>

namespace kai {

namespace {

// The column "Última modificación" of the dialog's file model, written in Spanish.
class FechasEnEspanol : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& indice, int papel) const override {
        constexpr int kColumnaFecha = 3;
        if (papel == Qt::DisplayRole && indice.column() == kColumnaFecha) {
            if (const auto* archivos = qobject_cast<const QFileSystemModel*>(sourceModel())) {
                const QDateTime fecha = archivos->lastModified(mapToSource(indice));
                if (fecha.isValid())
                    return QLocale(QLocale::Spanish, QLocale::Spain).toString(fecha, QLocale::ShortFormat);
            }
        }
        return QIdentityProxyModel::data(indice, papel);
    }
};

} // namespace

QString CarpetaDocumentosUsuario() {
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documentos.isEmpty() && QDir(documentos).exists())
        return documentos;
    return QDir::homePath();
}

void DialogoArchivoEnEspanol(QFileDialog& dialogo) {
    dialogo.setProxyModel(new FechasEnEspanol(&dialogo));
}

} // namespace kai
