// A long test program split over several CTest tests, so that none runs
// near CTest's time-out on a busy machine (pavolen_test(... SHARDS n)): CTest
// runs the program once per part with PAVOLEN_TEST_SHARD=<k>/<n>, and the
// part runs every n-th test function from the k-th, in the order the class
// declares them. Run by hand, or with arguments of its own (function names,
// -functions), the program is whole:
//
//     return QTest::qExec(&test, testshard::arguments(test, argc, argv));
#pragma once

#include <QByteArray>
#include <QMetaMethod>
#include <QObject>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace testshard {

inline QStringList arguments(const QObject &test, int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QByteArray shard = qgetenv("PAVOLEN_TEST_SHARD");
    if (shard.isEmpty() || argc > 1)
        return arguments;
    bool okPart = false, okParts = false;
    const int part = shard.split('/').value(0).toInt(&okPart);
    const int parts = shard.split('/').value(1).toInt(&okParts);
    if (!okPart || !okParts || parts < 1 || part < 1 || part > parts) {
        std::fprintf(stderr, "PAVOLEN_TEST_SHARD=%s: not <part>/<parts>\n", shard.constData());
        std::exit(2);
    }
    const QMetaObject *meta = test.metaObject();
    int index = 0;
    int chosen = 0;
    for (int m = meta->methodOffset(); m < meta->methodCount(); ++m) {
        const QMetaMethod method = meta->method(m);
        const QByteArray name = method.name();
        if (method.methodType() != QMetaMethod::Slot || method.access() != QMetaMethod::Private
            || method.parameterCount() != 0 || name.endsWith("_data") || name == "initTestCase"
            || name == "cleanupTestCase" || name == "init" || name == "cleanup")
            continue;
        if (index++ % parts == part - 1) {
            arguments << QString::fromLatin1(name);
            ++chosen;
        }
    }
    if (chosen == 0) { // no names would run every function
        std::fprintf(stderr, "PAVOLEN_TEST_SHARD=%s: no test function in this part\n", shard.constData());
        std::exit(2);
    }
    return arguments;
}

} // namespace testshard
