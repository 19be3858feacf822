#include <QtTest>
class TestBatch : public QObject { Q_OBJECT };
QTEST_MAIN(TestBatch)
#include "tst_e2e_batchoperation.moc"
