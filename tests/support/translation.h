// One of the program's translations, as the client loads it from beside
// the program, installed for the life of the object; tests that look at
// texts run in every language the program ships:
//
//     const testtranslation::Translation language(QStringLiteral("pavolen_turkey.qm"));
//     QVERIFY(language.ok());
//
// An empty file name leaves the source texts (English).
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace testtranslation {

// The file of the language setting's value: 0 Chinese, 1 English, 2 Turkish.
inline QString fileOf(int language)
{
    static const char *const files[] = {"pavolen_zh.qm", "pavolen_en.qm", "pavolen_turkey.qm"};
    return language >= 0 && language < 3 ? QString::fromLatin1(files[language]) : QString();
}

class Translation
{
public:
    explicit Translation(const QString &file)
        : m_file(file)
    {
        if (!file.isEmpty() && m_translator.load(QCoreApplication::applicationDirPath() + QLatin1Char('/') + file))
            m_installed = QCoreApplication::installTranslator(&m_translator);
    }
    ~Translation()
    {
        if (m_installed)
            QCoreApplication::removeTranslator(&m_translator);
    }
    Translation(const Translation &) = delete;
    Translation &operator=(const Translation &) = delete;

    // The source texts were asked for, or the file is installed.
    bool ok() const { return m_file.isEmpty() || m_installed; }

private:
    QString m_file;
    QTranslator m_translator;
    bool m_installed = false;
};

} // namespace testtranslation
