#pragma once

#include <QString>

// Texts the user sees for codes of the platform log-in, full previews and
// the data plans of 4G cameras. All go through the translator (context
// QObject); every text is a sentence, never a message key of a library.

// Text for a platform log-in result. For codes without a text of their own,
// appendCode adds "(<code>)" unless the code is 0. -228 gives rich text with
// a link to the client download page.
QString getErrorText(int code, bool appendCode = true);

// "The current number of previews is full" for -7, -8, -14 and -101, else "".
QString previewFullText(int code);

// The data-plan state of a 4G camera as the platform reports it; "" when
// nothing needs saying.
QString dataPlanStatusText(int remind, int isBinder, int comboType);

// Web host of the maker's download page named in the -228 text (a setting;
// scheme and host, e.g. "https://host"). Empty restores the default.
void setClientDownloadHost(const QString &host);
QString clientDownloadHost();
