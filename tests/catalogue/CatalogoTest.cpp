#include "catalogue/frmCatalogo.h"
#include "catalogue/frmCatalogo2.h"
#include "catalogue/frmIndiceCatalogo.h"

#include "common/MarcoPrueba.h"
#include "screens/common/Utilidades.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using namespace kai;

namespace {

// Three records, in this order: product 4, product 15 (its details in Windows-1252), product 0.
const char kCatalogo[] =
    "C\xF3"
    "digo;Nombre;Tipo de producto;N\xFA"
    "mero de producto;AlphaMedio;a125;a250;a500;a1000;a2000;a4000;"
    "Perforaci\xF3n;Fondo y plenum;\r\n"
    "1;Prueba Cuatro;Tipo A;4;0,50;0,10;0,20;0,30;0,40;0,50;0,60;Redonda 8 mm;Velo negro;\r\n"
    "2;Prueba Quince;Tipo B;15;0,60;0,20;0,30;0,40;0,50;0,60;0,70;Perforaci\xF3n cuadrada;Lana mineral;\r\n"
    "3;Prueba General;Tipo C;0;0,70;0,30;0,40;0,50;0,60;0,70;0,80;Sin perforar;Sin fondo;\r\n";

// A program folder of its own: the catalogue file above and the pictures each test asks for.
struct Programa {
    QTemporaryDir carpeta;
    MarcoPrueba marco;
    QPushButton* menu; // stands for the main window's menus

    explicit Programa(const QByteArray& catalogo = kCatalogo) {
        marco.estado.RutaPrograma = deQ(carpeta.path()) + "/";
        QDir(carpeta.path()).mkpath(QStringLiteral("Datos"));
        QFile archivo(carpeta.filePath(QStringLiteral("Datos/Catalogo.dat")));
        archivo.open(QIODevice::WriteOnly);
        archivo.write(catalogo);
        menu = new QPushButton(QStringLiteral("Ver"), &marco.propietario);
        menu->setGeometry(10, 10, 80, 24);
        marco.propietario.resize(400, 300);
        marco.propietario.show();
        QVERIFY(QTest::qWaitForWindowExposed(&marco.propietario));
    }

    // A solid picture at a path under the program folder.
    void Imagen(const QString& ruta, QSize tamano, QColor color) {
        QDir(carpeta.path()).mkpath(QFileInfo(ruta).path());
        QImage imagen(tamano, QImage::Format_RGB32);
        imagen.fill(color);
        QVERIFY(imagen.save(carpeta.filePath(ruta), "JPG", 100));
    }

    frmIndiceCatalogo* Indice() {
        return qobject_cast<frmIndiceCatalogo*>(QApplication::activeModalWidget());
    }

    // The page window that is open, if any.
    frmCatalogo* Paginas() {
        frmCatalogo* abierta = nullptr;
        for (auto* p : marco.propietario.findChildren<frmCatalogo*>())
            if (p->isVisible())
                abierta = p;
        return abierta;
    }

    // A click on the main window's menu that goes through the window system, where a modal window stops it.
    bool MenuResponde() {
        QSignalSpy pulsado(menu, &QPushButton::clicked);
        QTest::mouseClick(marco.propietario.windowHandle(), Qt::LeftButton, {}, menu->geometry().center());
        return pulsado.count() == 1;
    }
};

template <typename T> T* Control(QWidget* ventana, const char* nombre) {
    auto* control = ventana->findChild<T*>(QLatin1String(nombre));
    if (!control)
        qFatal("control %s not found", nombre);
    return control;
}

void Pulsa(QWidget* ventana, const char* nombre) {
    QTest::mouseClick(Control<QWidget>(ventana, nombre), Qt::LeftButton);
}

void PulsaLinea(frmIndiceCatalogo* indice, int fila) {
    auto* lista = Control<QListWidget>(indice, "cboProductos");
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualItemRect(lista->item(fila)).center());
}

// The colour at the middle of a label's picture, as the window shows it.
QColor ColorCentral(const QLabel* imagen) {
    const QImage i = imagen->pixmap().toImage();
    return i.pixelColor(i.width() / 2, i.height() / 2);
}

bool Parecido(QColor a, QColor b) {
    return qAbs(a.red() - b.red()) < 8 && qAbs(a.green() - b.green()) < 8 && qAbs(a.blue() - b.blue()) < 8;
}

const QString kSep = QDir::separator();

void Olvida() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class CatalogoTest : public QObject {
    Q_OBJECT
private slots:
    void IndexListsEveryRecordInFileOrder();
    void IndexKeepsTheMainWindowUnavailableUntilItCloses_data();
    void IndexKeepsTheMainWindowUnavailableUntilItCloses();
    void BadCatalogueShowsItsMessageAndNoIndex();
    void RecordOpensThePageOfItsProductNumber_data();
    void RecordOpensThePageOfItsProductNumber();
    void NextFromPageZeroReachesFifteenAndStops();
    void RegionsEnlargeTheirPiecesInOneFittedWindow();
    void EnlargementClosesAfterOneMinuteOrOnAClick_data();
    void EnlargementClosesAfterOneMinuteOrOnAClick();
    void HelpAtContextElevenFromEachOfItsControls();
    void MissingPicturesShowAFrameWithTheirName();
    void PrintsTheCurrentSheet();
    void IndexButtonGoesBackToTheIndexAndOnePageWindowOpens();
};

void CatalogoTest::IndexListsEveryRecordInFileOrder() {
    Programa programa;
    AbreCatalogo(programa.marco);
    frmIndiceCatalogo* indice = programa.Indice();
    QVERIFY(indice);
    QCOMPARE(indice->parentWidget(), &programa.marco.propietario);
    QCOMPARE(indice->windowTitle(), QStringLiteral("Índice del catálogo"));
    QVERIFY(!(indice->windowFlags() & Qt::WindowMaximizeButtonHint));
    auto* lista = Control<QListWidget>(indice, "cboProductos");
    QCOMPARE(lista->count(), 3);
    QCOMPARE(lista->item(0)->text(), QStringLiteral("Prueba Cuatro Tipo A Redonda 8 mm de Velo negro"));
    QCOMPARE(lista->item(1)->text(),
             QStringLiteral("Prueba Quince Tipo B Perforación cuadrada de Lana mineral"));
    QCOMPARE(lista->item(2)->text(), QStringLiteral("Prueba General Tipo C Sin perforar de Sin fondo"));
    QCOMPARE(Control<QLabel>(indice, "Label1")->text(),
             QStringLiteral("Seleccione un producto de la lista:"));
    QCOMPARE(Control<QPushButton>(indice, "cmdCatalogoGeneral")->toolTip(),
             QStringLiteral("Muestra el catálogo general desde el principio"));
    QCOMPARE(Control<QPushButton>(indice, "cmdSalir")->toolTip(), QStringLiteral("Cierra esta ventana"));
}

void CatalogoTest::IndexKeepsTheMainWindowUnavailableUntilItCloses_data() {
    QTest::addColumn<QString>("salida");
    QTest::newRow("Salir") << "cmdSalir";
    QTest::newRow("Ver todas las fichas") << "cmdCatalogoGeneral";
    QTest::newRow("a line") << "line";
    QTest::newRow("Intro on a line") << "Return";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("the window's close button") << "close";
}

void CatalogoTest::IndexKeepsTheMainWindowUnavailableUntilItCloses() {
    QFETCH(QString, salida);
    Programa programa;
    QVERIFY(programa.MenuResponde());
    AbreCatalogo(programa.marco);
    frmIndiceCatalogo* indice = programa.Indice();
    QVERIFY(indice);
    QVERIFY(QTest::qWaitForWindowExposed(indice));
    QVERIFY(!programa.MenuResponde());

    if (salida == QLatin1String("line"))
        PulsaLinea(indice, 0);
    else if (salida == QLatin1String("Return")) {
        auto* lista = Control<QListWidget>(indice, "cboProductos");
        lista->setCurrentRow(1);
        QTest::keyClick(lista, Qt::Key_Return);
    } else if (salida == QLatin1String("Escape"))
        QTest::keyClick(indice, Qt::Key_Escape);
    else if (salida == QLatin1String("close"))
        indice->close();
    else
        Pulsa(indice, deQ(salida).c_str());
    Olvida();

    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(programa.marco.propietario.findChildren<frmIndiceCatalogo*>().isEmpty());
    QVERIFY(programa.MenuResponde());
    if (salida == QLatin1String("Return"))
        QCOMPARE(programa.Paginas()->PaginaCatalogo(), 15);
}

void CatalogoTest::BadCatalogueShowsItsMessageAndNoIndex() {
    Programa programa(QByteArray(kCatalogo) +
                      "4;Rota;Tipo D;quince;0,70;0,30;0,40;0,50;0,60;0,70;0,80;A;B;\r\n");
    AbreCatalogo(programa.marco);
    QCOMPARE(programa.marco.mensajes.size(), 1);
    QVERIFY2(programa.marco.mensajes.at(0).contains(QStringLiteral("Catalogo.dat")),
             qPrintable(programa.marco.mensajes.at(0)));
    QVERIFY2(programa.marco.mensajes.at(0).contains(QStringLiteral("5")),
             qPrintable(programa.marco.mensajes.at(0)));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(programa.marco.propietario.findChildren<frmIndiceCatalogo*>().isEmpty());
    QVERIFY(programa.MenuResponde());
}

void CatalogoTest::RecordOpensThePageOfItsProductNumber_data() {
    QTest::addColumn<int>("fila");
    QTest::addColumn<int>("pagina");
    QTest::addColumn<bool>("anterior");
    QTest::addColumn<bool>("siguiente");
    QTest::newRow("product 4") << 0 << 4 << true << true;
    QTest::newRow("product 15, the last page") << 1 << 15 << true << false;
    QTest::newRow("product 0, the general catalogue") << 2 << 0 << false << true;
}

void CatalogoTest::RecordOpensThePageOfItsProductNumber() {
    QFETCH(int, fila);
    QFETCH(int, pagina);
    QFETCH(bool, anterior);
    QFETCH(bool, siguiente);
    Programa programa;
    programa.Imagen(QStringLiteral("Catalogo/15/P15.jpg"), {921, 702}, QColor(200, 40, 40));
    AbreCatalogo(programa.marco);
    PulsaLinea(programa.Indice(), fila);
    Olvida();

    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    frmCatalogo* paginas = programa.Paginas();
    QVERIFY(paginas);
    QCOMPARE(paginas->parentWidget(), &programa.marco.propietario);
    QCOMPARE(paginas->windowTitle(), QStringLiteral("Catálogo de Productos"));
    QCOMPARE(paginas->PaginaCatalogo(), pagina);
    QCOMPARE(Control<QPushButton>(paginas, "cmdAnterior")->isEnabled(), anterior);
    QCOMPARE(Control<QPushButton>(paginas, "cmdSiguiente")->isEnabled(), siguiente);
    if (pagina == 15)
        QVERIFY(Parecido(ColorCentral(Control<QLabel>(paginas, "pctImagenGeneral")), QColor(200, 40, 40)));
}

void CatalogoTest::NextFromPageZeroReachesFifteenAndStops() {
    Programa programa;
    programa.Imagen(QStringLiteral("Catalogo/0/P0.jpg"), {921, 702}, QColor(40, 40, 200));
    programa.Imagen(QStringLiteral("Catalogo/7/P7.jpg"), {921, 702}, QColor(40, 160, 40));
    programa.Imagen(QStringLiteral("Catalogo/15/P15.jpg"), {921, 702}, QColor(200, 40, 40));
    AbreCatalogo(programa.marco);
    Pulsa(programa.Indice(), "cmdCatalogoGeneral");
    Olvida();
    frmCatalogo* paginas = programa.Paginas();
    QVERIFY(paginas);
    auto* anterior = Control<QPushButton>(paginas, "cmdAnterior");
    auto* siguiente = Control<QPushButton>(paginas, "cmdSiguiente");
    auto* hoja = Control<QLabel>(paginas, "pctImagenGeneral");
    QCOMPARE(paginas->PaginaCatalogo(), 0);
    QVERIFY(!anterior->isEnabled());
    QVERIFY(siguiente->isEnabled());
    QVERIFY(Parecido(ColorCentral(hoja), QColor(40, 40, 200)));

    for (int n = 1; n <= 15; ++n) {
        QTest::mouseClick(siguiente, Qt::LeftButton);
        QCOMPARE(paginas->PaginaCatalogo(), n);
        QVERIFY(anterior->isEnabled());
        QCOMPARE(siguiente->isEnabled(), n < 15);
        if (n == 7)
            QVERIFY(Parecido(ColorCentral(hoja), QColor(40, 160, 40)));
    }
    QVERIFY(Parecido(ColorCentral(hoja), QColor(200, 40, 40)));
    QTest::mouseClick(siguiente, Qt::LeftButton); // unavailable: nothing happens
    QCOMPARE(paginas->PaginaCatalogo(), 15);

    for (int n = 14; n >= 0; --n) {
        QTest::mouseClick(anterior, Qt::LeftButton);
        QCOMPARE(paginas->PaginaCatalogo(), n);
        QVERIFY(siguiente->isEnabled());
        QCOMPARE(anterior->isEnabled(), n > 0);
    }
    QVERIFY(Parecido(ColorCentral(hoja), QColor(40, 40, 200)));
}

void CatalogoTest::RegionsEnlargeTheirPiecesInOneFittedWindow() {
    // The middle of each region, in the page window's pixels (its rectangle in twips divided by 15).
    struct Caso {
        QPoint punto;
        const char* region;
        const char* pieza;
        QSize tamano;
    };
    const Caso casos[] = {
        {{228, 208}, "lblImagen", "P_r1_c1.jpg", {400, 300}},
        {{660, 264}, "lblAgujericos", "P_r2_c5.jpg", {360, 420}},
        {{756, 540}, "lblagujericos2", "P_r2_c5.jpg", {360, 420}},
        {{76, 500}, "lblTabla", "P_r4_c2.jpg", {200, 380}},
        {{296, 464}, "lblGrafica", "P_r4_c3.jpg", {410, 265}},
        {{584, 544}, "lblPerforaciones", "P_r5_c6.jpg", {265, 190}},
        {{296, 592}, "lblFrecuencias", "P_r6_c3.jpg", {385, 97}},
    };
    Programa programa;
    for (const Caso& c : casos)
        programa.Imagen(QStringLiteral("Catalogo/3/") + QLatin1String(c.pieza), c.tamano, QColor(90, 90, 90));
    auto* paginas = new frmCatalogo(programa.marco, 3);
    paginas->show();

    frmCatalogo2* ampliacion = nullptr;
    for (const Caso& c : casos) {
        QWidget* region = paginas->childAt(c.punto);
        QVERIFY(region);
        QCOMPARE(region->objectName(), QLatin1String(c.region));
        QTest::mouseClick(region, Qt::LeftButton, {}, region->mapFrom(paginas, c.punto));
        QVERIFY(paginas->Ampliacion());
        if (ampliacion)
            QCOMPARE(paginas->Ampliacion(), ampliacion); // brought to the front, not opened twice
        ampliacion = paginas->Ampliacion();
        QCOMPARE(ampliacion->RutaAmpliacion(), QStringLiteral("3") + kSep + QLatin1String(c.pieza));
        QVERIFY(ampliacion->isVisible());
        QCOMPARE(ampliacion->size(), c.tamano);
        QCOMPARE(Control<QLabel>(ampliacion, "Picture1")->pixmap().size(), c.tamano);
    }
    QCOMPARE(paginas->findChildren<frmCatalogo2*>().size(), 1);
}

void CatalogoTest::EnlargementClosesAfterOneMinuteOrOnAClick_data() {
    QTest::addColumn<bool>("porTiempo");
    QTest::newRow("one minute") << true;
    QTest::newRow("a click on the picture") << false;
}

void CatalogoTest::EnlargementClosesAfterOneMinuteOrOnAClick() {
    QFETCH(bool, porTiempo);
    Programa programa;
    programa.Imagen(QStringLiteral("Catalogo/2/P_r4_c3.jpg"), {300, 200}, QColor(90, 90, 90));
    auto* paginas = new frmCatalogo(programa.marco, 2);
    paginas->show();
    Pulsa(paginas, "lblGrafica");
    QPointer<frmCatalogo2> ampliacion = paginas->Ampliacion();
    QVERIFY(ampliacion);
    // No caption text: a blank title, since an empty one puts the program's name on the title bar.
    QCOMPARE(ampliacion->windowTitle(), QStringLiteral(" "));
    auto* Picture1 = Control<QLabel>(ampliacion, "Picture1");
    QCOMPARE(Picture1->toolTip(), QStringLiteral("Pinche sobre la imagen para cerrar esta ventana"));
    auto* Timer1 = Control<QTimer>(ampliacion, "Timer1");
    QVERIFY(Timer1->isActive());
    QVERIFY(Timer1->isSingleShot());
    QCOMPARE(Timer1->interval(), 60000);

    if (porTiempo) {
        QTimerEvent vence(Timer1->timerId()); // the minute is up
        QCoreApplication::sendEvent(Timer1, &vence);
    } else {
        QTest::mouseClick(Picture1, Qt::LeftButton);
    }
    Olvida();
    QVERIFY(!ampliacion);
    QVERIFY(!paginas->Ampliacion());
    QVERIFY(paginas->isVisible());
}

void CatalogoTest::HelpAtContextElevenFromEachOfItsControls() {
    Programa programa;
    auto* paginas = new frmCatalogo(programa.marco, 1);
    paginas->show();
    for (const char* control : {"cmdAyuda", "Image2", "Image3", "Label1"})
        Pulsa(paginas, control);
    QCOMPARE(programa.marco.ayudas, (std::vector<int>{11, 11, 11, 11}));
    QCOMPARE(Control<QLabel>(paginas, "Label1")->text(),
             QStringLiteral("Pinche sobre una imagen para ampliar."));
    QVERIFY(!paginas->Ampliacion());
}

void CatalogoTest::MissingPicturesShowAFrameWithTheirName() {
    Programa programa; // no pictures at all
    auto* paginas = new frmCatalogo(programa.marco, 6);
    paginas->show();
    const QString carpeta = programa.carpeta.path() + QLatin1Char('/');
    const QImage hoja = Control<QLabel>(paginas, "pctImagenGeneral")->pixmap().toImage();
    QCOMPARE(hoja.size(), QSize(921, 702));
    QCOMPARE(hoja, CargaImagen(carpeta + QStringLiteral("Catalogo/6/P6.jpg"), {921, 702}).toImage());
    QVERIFY(!Control<QPushButton>(paginas, "cmdImprimir")->isEnabled());

    Pulsa(paginas, "lblPerforaciones");
    QVERIFY(paginas->Ampliacion());
    const QImage pieza = Control<QLabel>(paginas->Ampliacion(), "Picture1")->pixmap().toImage();
    QCOMPARE(pieza, CargaImagen(carpeta + QStringLiteral("Catalogo/6/P_r5_c6.jpg"), {320, 240}).toImage());
    QCOMPARE(paginas->Ampliacion()->size(), QSize(320, 240));
}

void CatalogoTest::PrintsTheCurrentSheet() {
    Programa programa;
    programa.Imagen(QStringLiteral("Catalogo/5/P5.jpg"), {921, 702}, QColor(40, 160, 40));
    auto* paginas = new frmCatalogo(programa.marco, 5);
    paginas->show();
    QImage impresa;
    QString documento;
    bool resultado = true;
    paginas->UsaImpresion([&](QWidget* propietario, const QPixmap& hoja, const QString& nombre) {
        if (propietario != paginas)
            qFatal("the print dialog must belong to the page window");
        impresa = hoja.toImage();
        documento = nombre;
        return resultado;
    });
    Pulsa(paginas, "cmdImprimir");
    QCOMPARE(impresa.size(), QSize(921, 702));
    QVERIFY(Parecido(impresa.pixelColor(460, 351), QColor(40, 160, 40)));
    QCOMPARE(documento, QStringLiteral("Catálogo de Productos - Ficha 5 de 15"));
    QVERIFY(programa.marco.mensajes.isEmpty());

    resultado = false; // the printer could not be started
    Pulsa(paginas, "cmdImprimir");
    QCOMPARE(programa.marco.mensajes.size(), 1);
}

void CatalogoTest::IndexButtonGoesBackToTheIndexAndOnePageWindowOpens() {
    Programa programa;
    auto* paginas = new frmCatalogo(programa.marco, 5);
    paginas->show();
    QPointer<frmCatalogo> primera = paginas;
    Pulsa(paginas, "cmdVolver");
    Olvida();
    QVERIFY(!primera);
    QVERIFY(programa.Indice());
    QVERIFY(!programa.MenuResponde());

    PulsaLinea(programa.Indice(), 1);
    Olvida();
    QVERIFY(programa.MenuResponde());
    QCOMPARE(programa.marco.propietario.findChildren<frmCatalogo*>().size(), 1);
    QCOMPARE(programa.Paginas()->PaginaCatalogo(), 15);

    // Opening the catalogue again while a page is open shows the new page in the same window.
    AbreCatalogo(programa.marco);
    Pulsa(programa.Indice(), "cmdCatalogoGeneral");
    Olvida();
    QCOMPARE(programa.marco.propietario.findChildren<frmCatalogo*>().size(), 1);
    QCOMPARE(programa.Paginas()->PaginaCatalogo(), 0);

    QPointer<frmCatalogo> ultima = programa.Paginas();
    Pulsa(ultima, "cmdSalir");
    Olvida();
    QVERIFY(!ultima);
}

QTEST_MAIN(CatalogoTest)
#include "CatalogoTest.moc"
