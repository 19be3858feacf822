// The media pages' side of the dialog harness: the media camera logged in
// with its capability record completed as the main window completes it
// (connection data for the previews), flags changed where a case needs,
// the dialog opened and a page chosen and shown. Previews draw on the
// Direct3D twin, whose software surface works on the offscreen platform.
#pragma once

#include "dialogharness.h"
#include "platformfont.h"
#include "rendermode.h"

#include <cstring>
#include <functional>

namespace mediaharness {

const QString kMedia = QStringLiteral("cfg-media");

inline void copyText(char *out, size_t size, const QByteArray &text)
{
    std::memset(out, 0, size);
    std::memcpy(out, text.constData(), qMin(size - 1, size_t(text.size())));
}

class MediaHarness : public harness::Harness
{
public:
    MediaHarness()
    {
        renderMode = RenderModeD3D9;
        applyPlatformFont();
    }
    ~MediaHarness() { renderMode = RenderModeOpenGL; }

    // Logs in to the media camera (or another) and completes its record; -1 on failure.
    int64_t loginMedia(const std::function<void(DeviceCapability &)> &adjust = {}, const QString &device = kMedia)
    {
        const int64_t handle = login(device);
        if (handle <= 0 || !deviceCapabilityMap().contains(handle))
            return -1;
        DeviceCapability &c = deviceCapabilityMap()[handle];
        c.loginHandle = handle;
        c.kind = 0;
        copyText(c.address, sizeof c.address, sim->endpoint(device).address.toLatin1());
        copyText(c.userName, sizeof c.userName, "admin");
        copyText(c.password, sizeof c.password, "724063");
        c.videoPort = 554;
        if (adjust)
            adjust(c);
        return handle;
    }

    // Opens the dialog, chooses the page and waits until it shows.
    // The dialog as it opens on a full-HD screen.
    RemoteConfigSetting *openDialog(int64_t handle) { return open(handle, -1, QRect(0, 0, 1920, 1080)); }

    template <class Page>
    Page *openPage(int64_t handle, int id)
    {
        openDialog(handle);
        if (!waitShown(100) || !select(id) || !waitShown(id))
            return nullptr;
        return qobject_cast<Page *>(dialog->page(id));
    }

    // Chooses another page and the page again: a refresh from the device.
    bool reselect(int id, int other = 100)
    {
        return select(other) && waitShown(other) && select(id) && waitShown(id);
    }

    // Runs the layout requests still pending, so the geometry is what the
    // operator sees once the event loop has turned (a change climbs one
    // nesting level per round).
    static void settleLayouts()
    {
        for (int i = 0; i < 12; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
    }

    // With PAVOLEN_SCREENSHOTS set to a folder, saves the dialog as name.png
    // there (for looking at the pages; no test depends on it).
    void screenshot(const QString &name) const
    {
        const QString folder = qEnvironmentVariable("PAVOLEN_SCREENSHOTS");
        if (folder.isEmpty() || !dialog)
            return;
        settleLayouts();
        dialog->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    QByteArray lastSet(int code) const
    {
        const QList<devsim::ReceivedText> texts = received(kMedia, code);
        return texts.isEmpty() ? QByteArray() : texts.last().text;
    }
};

} // namespace mediaharness
