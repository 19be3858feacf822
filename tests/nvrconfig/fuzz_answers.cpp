// Fuzz target: arbitrary bytes as the NVR's configuration answers, read by
// the answer reader and by the pages of a real configuration window (on the
// offscreen platform) as the main window hands them on. The first two bytes
// (little-endian) pick the reader: 0 the reader alone, a command the pages
// read that command, any other number one of those commands; the rest is
// the answer's text.
#include "cnvrconfig.h"
#include "devinfo.h"
#include "fuzzsupport.h"
#include "nvranswer.h"
#include "nvrconfigpage.h"
#include "qnvrwebmessagebox.h"

#include <QWidget>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

struct Window
{
    QWidget owner;
    CNVRConfig *window = nullptr;
    DRV_DEV_INFO nvr;
    std::vector<int> commands;

    Window()
    {
        QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
        window = new CNVRConfig(&owner);
        window->layoutUi();
        nvr.kind = DeviceKindNvr;
        nvr.loginHandle = 1;
        nvr.channelCount = 8;
        nvr.online = 1;
        nvr.gb28181Nvr = 1;
        nvr.multipleIp = 1;
        nvr.dateFormatV2 = 1;
        window->setDevice(&nvr, 1);
        for (NvrConfigPage *page : window->findChildren<NvrConfigPage *>()) {
            for (int command : page->answerCommands())
                commands.push_back(command);
        }
        std::sort(commands.begin(), commands.end());
        commands.erase(std::unique(commands.begin(), commands.end()), commands.end());
    }
};

Window &window()
{
    fuzzsupport::offscreenApplication();
    static Window *w = new Window; // lives to the end, as the window of the running client does
    return *w;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    Window &w = window();
    const QByteArray text = fuzzsupport::text(data + 2, size - 2);
    int command = data[0] | (data[1] << 8);
    if (command == 0) {
        NvrElement root;
        if (NvrAnswer::readRoot(text.constData(), &root)) {
            for (const NvrAttribute &a : root.attributes)
                NvrAnswer::leadingInt(a.value);
        }
        NvrElement named;
        NvrAnswer::readNamed(text.constData(), "SystemInfo", &named);
    } else {
        if (!std::binary_search(w.commands.begin(), w.commands.end(), command))
            command = w.commands[size_t(command) % w.commands.size()];
        w.window->onConfigResponse(text.constData(), command);
        QNvrWebMessageBox::clearTestRecords();
    }
    return 0;
}
