// "File Upgrade" of one package to N ticked cameras: the time from the
// button to the last row showing "Firmware Uploading...", beside one
// crc32_compute pass over the same file read in the same run.
//
//   bench_batchupgrade [--cameras 64] [--mib 32]
//
// devsim runs in-process with N cameras on 127.0.1.x; the dialog runs on the
// offscreen platform.
#include "batchoperationdlg.h"
#include "deviceregistry.h"
#include "devinfo.h"
#include "devsim.h"
#include "dravik.h"
#include "fmwbuilder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>

// Builds the package, starts the cameras, logs in to each of them through the device library and
// puts their records in the registry the dialog is given. Only then does it tick the rows, enter
// the path and time a direct call of the button's handler, so the figure covers what the handler
// does before it returns. The exit code is 0 when the uploading rows equal the cameras at that
// point, 2 when they do not, and 1 when the setup fails.
int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so the variable has to be
    // set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int cameras = 64;
    int mib = 32;
    const QStringList args = app.arguments();
    // Stopping one short of the end keeps args[i + 1] valid; an option without a value at the end
    // is ignored. Text that is no number converts to 0 and is raised to 1.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--cameras"))
            cameras = qBound(1, args[i + 1].toInt(), 250);
        else if (args[i] == QLatin1String("--mib"))
            mib = qBound(1, args[i + 1].toInt(), 1024);
    }

    devsim::Scenario scenario;
    scenario.ephemeralPorts = true;
    scenario.platform.enabled = false;
    scenario.discovery.enabled = false;
    for (int i = 0; i < cameras; ++i) {
        devsim::DeviceSpec d;
        d.id = QStringLiteral("cam-%1").arg(i + 1);
        // The limit of 250 cameras keeps the last part of the address within an octet.
        d.address = QStringLiteral("127.0.1.%1").arg(i + 1);
        d.accounts = {{QStringLiteral("admin"), QStringLiteral("724063")}};
        d.serial = QStringLiteral("HXBENCH%1").arg(i + 1, 4, 10, QLatin1Char('0'));
        d.model = QStringLiteral("HX-IPC-C2");
        // Never restart during the run.
        scenario.devices.append(d);
    }
    devsim::Simulator sim(scenario);
    QString error;
    if (!sim.start(&error)) {
        std::fprintf(stderr, "devsim: %s\n", qPrintable(error));
        return 1;
    }
    for (int i = 0; i < cameras; ++i)
        sim.setUpgradeVerdict(QStringLiteral("cam-%1").arg(i + 1), 3600 * 1000, 0);

    QTemporaryDir dir;
    fmwtest::Package p = fmwtest::cameraPackage();
    p.images = {std::string(size_t(mib) * 1024 * 1024 - 8192, 'i')};
    const std::vector<uint8_t> bytes = fmwtest::build(p);
    const QString path = dir.filePath(QStringLiteral("bench_A_V1.0.bin"));
    {
        // The inner scope closes the file, which writes out QFile's buffer before the CRC pass and
        // the dialog read the package.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
    }

    QX_Init();
    DeviceRegistry registry;
    QList<DRV_DEV_INFO *> devices;
    for (int i = 0; i < cameras; ++i) {
        const devsim::Endpoint ep = sim.endpoint(QStringLiteral("cam-%1").arg(i + 1));
        auto *d = new DRV_DEV_INFO;
        d->kind = DeviceKindIpc;
        d->online = 1;
        std::strncpy(d->devId, ep.address.toLatin1().constData(), sizeof d->devId - 1);
        std::strncpy(d->fileSystemId, "A_B_C", sizeof d->fileSystemId - 1);
        // The log-in is only started here and its result is awaited in the next loop, so the
        // cameras log in side by side. The port comes from the endpoint because the scenario asks
        // for ephemeral ones.
        d->loginHandle = QX_Loc_Login(d->devId, ep.port, "admin", "724063", 0, "", -1);
        registry.addDevice(QLatin1String(d->devId), d);
        devices.append(d);
    }
    for (DRV_DEV_INFO *d : devices) {
        if (!QTest::qWaitFor([d] { return QX_Loc_GetLastError(d->loginHandle) == QX_OK; }, 10000)) {
            std::fprintf(stderr, "%s did not log in\n", d->devId);
            return 1;
        }
    }

    BatchOperationDlg dialog(&registry);
    dialog.prepareToShow();
    dialog.show();
    for (int r = 0; r < dialog.model()->rowCount(); ++r)
        dialog.model()->item(r, 0)->setCheckState(Qt::Checked);
    QLineEdit *edit = dialog.findChild<QLineEdit *>(QStringLiteral("m_OneUpgradeFilelineEdit"));
    edit->setText(path);

    // One CRC pass over the file as read now (page cache warm for both).
    QElapsedTimer t;
    t.start();
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    const QByteArray all = f.readAll();
    const uint32_t crc = crc32_compute(all.constData(), all.size());
    const qint64 crcNs = t.nsecsElapsed();

    t.restart();
    dialog.onOneUpgradeBtnClicked();
    const qint64 upgradeNs = t.nsecsElapsed();
    int uploading = 0;
    // No events are processed between the handler's return and this count, so a row whose text
    // would change later is not counted.
    for (int r = 0; r < dialog.model()->rowCount(); ++r)
        uploading += dialog.model()->item(r, 3)->text() == QLatin1String("Firmware Uploading...") ? 1 : 0;

    std::printf("package %d MiB (crc %08x), %d cameras, %d uploading\n", mib, crc, cameras, uploading);
    std::printf("crc32 pass:    %8.1f ms\n", double(crcNs) / 1e6);
    std::printf("File Upgrade:  %8.1f ms (%.2fx)\n", double(upgradeNs) / 1e6, double(upgradeNs) / double(crcNs));
    // The dialog stops tracking before the library is cleaned up, and the simulator goes last, so
    // each layer ends while the one it uses still exists.
    dialog.stopUpgradeTracking();
    QX_Cleanup();
    sim.stop();
    return uploading == cameras ? 0 : 2;
}
