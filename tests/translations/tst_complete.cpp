// Every text of the sources has a finished translation in the files the
// client loads. lupdate runs over the sources (translations/sources.lst,
// with the options of translations/README.md) into copies of the checked-in
// .ts files, so a text added to the sources shows up as well as one left
// unfinished; the checked-in files stay as they are.

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Message
{
    QString context;
    QString source;
    bool finished = false;
    QStringList forms; // the translation, or its numerus forms
};

QString keyOf(const Message &m)
{
    return m.context + QLatin1Char('\x04') + m.source;
}

QVector<Message> readMessages(const QString &path, QString *error)
{
    QVector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        const QStringRef tag = xml.name();
        if (tag == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (tag == QLatin1String("message")) {
            m = Message{context, QString(), false, {}};
        } else if (tag == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (tag == QLatin1String("translation")) {
            const QStringRef type = xml.attributes().value(QLatin1String("type"));
            m.finished = type.isEmpty();
            // Numerus forms are child elements; a plain translation is text.
            QString text;
            while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != QLatin1String("translation")) {
                if (xml.hasError())
                    break;
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    m.forms << xml.readElementText();
            }
            if (m.forms.isEmpty())
                m.forms << text;
            for (const QString &form : qAsConst(m.forms))
                m.finished = m.finished && !form.trimmed().isEmpty();
            messages << m;
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    return messages;
}

// The texts of the forms written in Chinese (Chinese characters; the
// brackets of "【Restart to take effect】" alone do not count), and the
// window titles that are a class name: the English file gives these.
bool needsEnglish(const Message &m)
{
    static const QRegularExpression chinese(QStringLiteral("[\\x{3400}-\\x{4DBF}\\x{4E00}-\\x{9FFF}]"));
    return m.source.contains(chinese) || m.source == m.context;
}

QStringList numberedPlaceholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%\\d{1,2}"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

} // namespace

class TestTranslationsComplete : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void everyTextHasItsContext();
    void noTextIsLookedUpInAContextChosenAtRunTime();

private:
    QTemporaryDir m_dir;
    QByteArray m_lupdateErrors;
};

void TestTranslationsComplete::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString sources = QStringLiteral(PAVOLEN_SOURCE_DIR);
    QStringList args{QStringLiteral("-silent"),
                     QStringLiteral("-no-obsolete"),
                     QStringLiteral("-locations"),
                     QStringLiteral("none"),
                     QStringLiteral("-disable-heuristic"),
                     QStringLiteral("sametext"),
                     QStringLiteral("-disable-heuristic"),
                     QStringLiteral("similartext"),
                     QStringLiteral("-disable-heuristic"),
                     QStringLiteral("number"),
                     QStringLiteral("@translations/sources.lst"),
                     QStringLiteral("-ts")};
    for (const char *name : {"pavolen_zh.ts", "pavolen_turkey.ts", "pavolen_en.ts"}) {
        const QString copy = m_dir.filePath(QLatin1String(name));
        QVERIFY2(QFile::copy(sources + QStringLiteral("/translations/") + QLatin1String(name), copy), name);
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        args << copy;
    }
    QProcess lupdate;
    lupdate.setWorkingDirectory(sources);
    lupdate.start(QStringLiteral(PAVOLEN_LUPDATE), args);
    QVERIFY2(lupdate.waitForFinished(60000), qPrintable(lupdate.errorString()));
    m_lupdateErrors = lupdate.readAllStandardError();
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, m_lupdateErrors.constData());
}

void TestTranslationsComplete::everyTextTranslated_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("allTexts"); // false: only the texts needsEnglish names
    QTest::newRow("Simplified Chinese") << "pavolen_zh.ts" << true;
    QTest::newRow("Turkish") << "pavolen_turkey.ts" << true;
    QTest::newRow("English") << "pavolen_en.ts" << false;
}

// A text is named with its context and what is wrong with it: not in the
// checked-in file (run lupdate as translations/README.md says), unfinished
// or empty, or a translation that lost or gained a %1 placeholder.
void TestTranslationsComplete::everyTextTranslated()
{
    QFETCH(QString, file);
    QFETCH(bool, allTexts);
    QString error;
    const QVector<Message> updated = readMessages(m_dir.filePath(file), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QVector<Message> checkedIn =
        readMessages(QStringLiteral(PAVOLEN_SOURCE_DIR "/translations/") + file, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QSet<QString> inFile;
    for (const Message &m : checkedIn)
        inFile.insert(keyOf(m));
    QVERIFY2(updated.size() > 1000, qPrintable(QStringLiteral("%1 messages only").arg(updated.size())));

    QStringList problems;
    int needed = 0;
    for (const Message &m : updated) {
        if (!allTexts && !needsEnglish(m))
            continue;
        ++needed;
        const QString where = QStringLiteral("%1: \"%2\"").arg(m.context, m.source);
        if (!inFile.contains(keyOf(m))) {
            problems << where + QStringLiteral(" is not in the file");
            continue;
        }
        if (!m.finished) {
            problems << where + QStringLiteral(" is unfinished");
            continue;
        }
        for (const QString &form : m.forms)
            if (numberedPlaceholders(form) != numberedPlaceholders(m.source))
                problems << where
                        + QStringLiteral(" has the placeholders [%1] in \"%2\"")
                              .arg(numberedPlaceholders(form).join(QLatin1Char(' ')), form);
    }
    QVERIFY(needed > 0);
    const int shown = 100;
    QString report = QStringLiteral("%1 of %2 texts in %3 are not translated:\n").arg(problems.size()).arg(needed).arg(file);
    report += problems.mid(0, shown).join(QLatin1Char('\n'));
    if (problems.size() > shown)
        report += QStringLiteral("\n... and %1 more").arg(problems.size() - shown);
    QVERIFY2(problems.isEmpty(), qPrintable(report));
}

// lupdate warns where it cannot give a text the context it is looked up in
// at run time (a tr() outside a class, a class without Q_OBJECT): such a
// text is never translated, whatever the files say.
void TestTranslationsComplete::everyTextHasItsContext()
{
    QVERIFY2(m_lupdateErrors.trimmed().isEmpty(), m_lupdateErrors.constData());
}

// QCoreApplication::translate with a context chosen at run time (a variable,
// a class name) and a text written in place: lupdate files the text under
// whatever class it finds around the call, never under the context asked for
// at run time, so the text shows untranslated. The context is a literal, or
// the text a QT_TRANSLATE_NOOP of the context it is looked up in.
void TestTranslationsComplete::noTextIsLookedUpInAContextChosenAtRunTime()
{
    QFile list(QStringLiteral(PAVOLEN_SOURCE_DIR "/translations/sources.lst"));
    QVERIFY(list.open(QIODevice::ReadOnly));
    static const QRegularExpression call(
        QStringLiteral("\\btranslate\\(\\s*(?!\")(?:[^,()\"]|\\([^()]*\\))*,\\s*\""));
    const QDir root(QStringLiteral(PAVOLEN_SOURCE_DIR));
    QStringList found;
    for (const QByteArray &line : list.readAll().split('\n')) {
        const QString folder = QString::fromUtf8(line.trimmed());
        if (folder.isEmpty())
            continue;
        QDirIterator it(root.filePath(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile source(it.next());
            QVERIFY(source.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(source.readAll());
            for (auto m = call.globalMatch(text); m.hasNext();) {
                const QRegularExpressionMatch hit = m.next();
                const int at = text.left(hit.capturedStart()).count(QLatin1Char('\n')) + 1;
                found << QStringLiteral("%1:%2: %3").arg(root.relativeFilePath(it.filePath())).arg(at).arg(hit.captured());
            }
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestTranslationsComplete)
#include "tst_complete.moc"
