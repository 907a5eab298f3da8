#include <QtTest>
class X : public QObject {
    Q_OBJECT private slots : void a() {}
};
QTEST_MAIN(X)
#include "OperacionesInformeTest.moc"
