// Firmware package reader: verification codes for intact, damaged and hostile
// packages (from a file and from memory), look-ups and the small helpers.
#include "fmwbuilder.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <functional>
#include <unistd.h>

using namespace fmwtest;
using Bytes = std::vector<uint8_t>;
using Mutation = std::function<void(Bytes &)>;
// QFETCH and addColumn carry values through QVariant, so a std::function type must be declared as
// a metatype before it can be a test data column.
Q_DECLARE_METATYPE(Mutation)

namespace {

// The reference points into the vector's own storage, so an assignment through it changes the
// package bytes at once. It must not be kept across anything that resizes the vector.
fmw_header_fa &fa(Bytes &b)
{
    return *fixedArea(b);
}

size_t markOffset(int i)
{
    return FMW_FIXED_AREA_SIZE + size_t(i) * FMW_MARK_SIZE;
}

// Returns a copy, so a changed mark has no effect on the package until setMark writes it back.
// Neither function checks i against the mark count.
fmw_va_mark mark(const Bytes &b, int i)
{
    fmw_va_mark m;
    std::memcpy(&m, b.data() + markOffset(i), sizeof m);
    return m;
}

void setMark(Bytes &b, int i, const fmw_va_mark &m)
{
    std::memcpy(b.data() + markOffset(i), &m, sizeof m);
}

// Captures what the library prints on standard output while fn runs.
QByteArray captureStdout(const std::function<void()> &fn)
{
    // Text already buffered in stdout must leave before the descriptor is switched, or it would
    // end up in the capture. The redirection works on the descriptor because the output to catch
    // goes through the same C stream.
    std::fflush(stdout);
    FILE *tmp = std::tmpfile();
    const int saved = dup(STDOUT_FILENO);
    dup2(fileno(tmp), STDOUT_FILENO);
    fn();
    // Flushes while the descriptor still points to the temporary file. Without this, what fn left
    // in the buffer would appear on the real output and be absent from the result.
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    // The duplicated descriptor shares its file position with tmp, so after the writes the
    // position is at the end and reading must start over.
    std::rewind(tmp);
    QByteArray out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, tmp)) > 0)
        out.append(buf, int(n));
    std::fclose(tmp);
    return out;
}

} // namespace

// Most tests build a package with fmwtest::build, optionally damage it, open it and compare the
// resulting code. openCache and openFile reduce an open to one number, while tests that need the
// handle call the library directly and release it themselves. The expected codes also pin the
// order of the checks: magic, fixed area, marks, texts and header, whole file, then single images.
// A damaged package therefore reports the first check it fails, and reseal is needed to get a
// change past the CRC checks.
class TestFmwPkg : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Each call without a name overwrites the same pkg.bin, so a path from an earlier call then
    // leads to the new content. The file is flushed and closed when f goes out of scope, before
    // the caller opens it.
    QString write(const Bytes &b, const QString &name = QStringLiteral("pkg.bin"))
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        // The empty path returned here reaches create_fmw_header as "", which yields code 19, so a
        // failed write shows up as an unexpected code.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        f.write(reinterpret_cast<const char *>(b.data()), qint64(b.size()));
        return path;
    }

    static int openCache(const Bytes &b, int checkPayload = 1)
    {
        // No row expects -99, so an opener that returns null without setting the code is noticed.
        int err = -99;
        fmw_header *h = create_fmw_header_from_cache(b.data(), uint32_t(b.size()), checkPayload, 1,
                                                     nullptr, &err);
        // A handle must come with code 0 and a null handle with another code. -100 reports a
        // breach of that pairing, whichever side is wrong.
        if ((h != nullptr) != (err == 0))
            return -100;
        // Also reached with a null handle after a refused package; release_fmw_header answers that
        // with -1, which is ignored here.
        release_fmw_header(h);
        return err;
    }

    int openFile(const Bytes &b)
    {
        int err = -99;
        const QByteArray path = write(b).toLocal8Bit();
        fmw_header *h = create_fmw_header(path.constData(), &err);
        if ((h != nullptr) != (err == 0))
            return -100;
        release_fmw_header(h);
        return err;
    }

private slots:
    // Rows without reseal leave the stored CRCs stale, so the CRC covering the changed byte
    // catches it. Rows with reseal carry matching header and file CRCs and have to be caught by a
    // check of the content itself. When adding a row, choose between the two deliberately, since
    // the expected code depends on it.
    void verification_data()
    {
        QTest::addColumn<Mutation>("mutate");
        QTest::addColumn<int>("code");
        const Mutation none = [](Bytes &) {};
        QTest::newRow("intact") << none << 0;
        // Type 8 requires the algorithm magic, as this row and the next show; type -1 further down
        // is accepted with the firmware magic.
        QTest::newRow("type 8 with the firmware magic") << Mutation([](Bytes &b) {
            fa(b).type = 8;
            reseal(b);
        }) << 9;
        QTest::newRow("type 8 with the algorithm magic") << Mutation([](Bytes &b) {
            fa(b).type = 8;
            std::memcpy(fa(b).magic, FMW_MAGIC_ALGORITHM, 8);
            reseal(b);
        }) << 0;
        QTest::newRow("type -1 with the firmware magic") << Mutation([](Bytes &b) {
            fa(b).type = -1;
            reseal(b);
        }) << 0;
        // The magic lies before every range that reseal covers, the earliest of which starts at
        // byte 12. All CRCs still match here, and only the comparison of the magic can refuse the
        // package.
        QTest::newRow("last magic byte") << Mutation([](Bytes &b) { b[7] ^= 1; }) << 9;
        // Byte 64 is inside the fixed area range, bytes 24 to 247, whose CRC is checked before
        // those of the marks, header and file, although the last two cover this byte as well.
        QTest::newRow("image table byte") << Mutation([](Bytes &b) { b[56 + 8] ^= 1; }) << 10;
        // Mark 1 starts at 248 + 12 = 260, just outside the fixed area, so the marks' own CRC is
        // the first to notice.
        QTest::newRow("mark byte") << Mutation([](Bytes &b) { b[markOffset(1)] ^= 1; }) << 13;
        QTest::newRow("text byte") << Mutation([](Bytes &b) { b[size_t(mark(b, 1).start)] ^= 1; }) << 14;
        QTest::newRow("header crc alone") << Mutation([](Bytes &b) { fa(b).header_crc ^= 1; }) << 14;
        QTest::newRow("byte after the header") << Mutation([](Bytes &b) { b[fa(b).header_size + 5] ^= 1; }) << 15;
        QTest::newRow("file crc alone") << Mutation([](Bytes &b) { fa(b).file_crc ^= 1; }) << 15;
        // Resealing makes the wrong image CRC part of a consistent header. Only the comparison
        // with the image bytes can still fail, which gives 16 instead of 10.
        QTest::newRow("image crc sealed in") << Mutation([](Bytes &b) {
            fa(b).img[1].crc ^= 1;
            reseal(b);
        }) << 16;
        QTest::newRow("no marks") << Mutation([](Bytes &b) {
            fa(b).va_nums = 0;
            reseal(b);
        }) << 12;
        // Hostile packages: every CRC recomputed, so only the bounds stop them.
        QTest::newRow("more marks than the file holds") << Mutation([](Bytes &b) {
            fa(b).va_nums = 0x7FFFFFF0;
            reseal(b);
        }) << 12;
        QTest::newRow("negative mark count") << Mutation([](Bytes &b) {
            fa(b).va_nums = -3;
            reseal(b);
        }) << 11;
        // The package has 4823 bytes, so the mark now starts at 4821 with its size of 7 unchanged
        // and would end at 4828.
        QTest::newRow("text past the end") << Mutation([](Bytes &b) {
            fmw_va_mark m = mark(b, 2);
            m.start = int32_t(b.size()) - 2;
            setMark(b, 2, m);
            reseal(b);
        }) << 14;
        QTest::newRow("negative text offset") << Mutation([](Bytes &b) {
            fmw_va_mark m = mark(b, 0);
            m.start = -100;
            setMark(b, 0, m);
            reseal(b);
        }) << 14;
        // The fixed area, marks and texts add up to 323 bytes, but the field now says 363. The
        // CRCs agree with the altered field, so the sizes themselves have to be compared.
        QTest::newRow("header size that lies") << Mutation([](Bytes &b) {
            fa(b).header_size += 40;
            reseal(b);
        }) << 14;
        QTest::newRow("image past the end") << Mutation([](Bytes &b) {
            fa(b).img[0].offset = int32_t(b.size()) - 10;
            reseal(b);
        }) << 16;
        // Image 1 starts at 323 + 3000 = 3323. Added in 32 bits, 3323 + 0xFFFFFFF0 wraps to 3307,
        // which looks like a valid end inside the file, so this row guards against a bounds check
        // that overflows.
        QTest::newRow("image size past the end") << Mutation([](Bytes &b) {
            fa(b).img[1].size = 0xFFFFFFF0u;
            reseal(b);
        }) << 16;
    }

    // Both openers give the same verdict; ASan shows that nothing is read
    // past the file or the block whatever the package says.
    void verification()
    {
        QFETCH(Mutation, mutate);
        QFETCH(int, code);
        // Built anew for each row, because the mutation works in place.
        Bytes b = build(cameraPackage());
        mutate(b);
        QCOMPARE(openCache(b), code);
        QCOMPARE(openFile(b), code);
    }

    void payloadCheckCanBeSkippedFromMemory()
    {
        Bytes b = build(cameraPackage());
        // Byte 328 belongs to the first image. The header CRCs do not cover it, so the damage
        // shows only when the payload is checked.
        b[fa(b).header_size + 5] ^= 1;
        QCOMPARE(openCache(b, 0), 0);
        QCOMPARE(openCache(b, 1), 15);
        // A stated package size beyond the block is a file CRC failure, not a read past it.
        Bytes c = build(cameraPackage());
        fa(c).fmw_size = uint32_t(c.size()) + 4096;
        reseal(c);
        QCOMPARE(openCache(c, 1), 15);
    }

    void shortAndMissingInput()
    {
        int err = -1;
        Bytes b = build(cameraPackage());
        // One byte less than the fixed area of 248. The file opener reports this as 2 and the
        // memory opener as 5, which is why short input is not a row of verification.
        b.resize(247);
        QCOMPARE(openFile(b), 2);
        for (uint32_t size : {0u, 1u, 247u}) {
            QVERIFY(!create_fmw_header_from_cache(b.data(), size, 1, 1, nullptr, &err));
            QCOMPARE(err, 5);
        }
        QVERIFY(!create_fmw_header_from_cache(nullptr, 1000, 1, 1, nullptr, &err));
        QCOMPARE(err, 6);
        // The block is also too short here, so 17 rather than 5 shows that the zero fourth
        // argument is examined before the size.
        QVERIFY(!create_fmw_header_from_cache(b.data(), 247, 1, 0, nullptr, &err));
        QCOMPARE(err, 17);
        QVERIFY(!create_fmw_header(nullptr, &err));
        QCOMPARE(err, 18);
        QVERIFY(!create_fmw_header("", &err));
        QCOMPARE(err, 19);
        QVERIFY(!create_fmw_header(m_dir.filePath("absent.bin").toLocal8Bit().constData(), &err));
        QCOMPARE(err, 3);
        // The code pointer is optional, even when the call fails.
        QVERIFY(!create_fmw_header(nullptr, nullptr));
    }

    void textWithoutTerminatorIsCutAtItsSize()
    {
        Package p = cameraPackage();
        // With rawTexts the two texts are stored as "V5A_B_C" with image bytes right behind them.
        // A reader that looked for a zero byte instead of using the stored size would run on into
        // the neighbouring data.
        p.rawTexts = true;
        p.texts = {{1, "V5"}, {FMW_TAG_IDENTITY, "A_B_C"}};
        const Bytes b = build(p);
        int err = -1;
        fmw_header *h = create_fmw_header_from_cache(b.data(), uint32_t(b.size()), 1, 1, nullptr, &err);
        QVERIFY(h);
        QCOMPARE(QByteArray(get_fmw_text_by_tag(h, FMW_TAG_IDENTITY)), QByteArray("A_B_C"));
        QCOMPARE(QByteArray(get_fmw_text_by_tag(h, 1)), QByteArray("V5"));
        release_fmw_header(h);
    }

    void lookups()
    {
        Package p = cameraPackage();
        // Entry positions matter as much as tags: image look-ups choose a text by its index. The
        // duplicate tag shows that the first match wins, and the empty text is stored with size 0
        // and start 0, so looking up its tag gives null.
        p.texts = {{1, "t0"}, {FMW_TAG_IDENTITY, "first"}, {FMW_TAG_IDENTITY, "second"},
                   {9, ""}, {5, "t4"}};
        const QByteArray path = write(build(p)).toLocal8Bit();
        int err = -1;
        fmw_header *h = create_fmw_header(path.constData(), &err);
        QVERIFY(h);
        QCOMPARE(QByteArray(get_fmw_text_by_tag(h, FMW_TAG_IDENTITY)), QByteArray("first"));
        QVERIFY(!get_fmw_text_by_tag(h, 9));
        QVERIFY(!get_fmw_text_by_tag(h, 77));
        QVERIFY(!get_fmw_text_by_tag(nullptr, 4));
        QCOMPARE(get_fmw_int_by_tag(h, 4), 0);

        uint64_t param = 0;
        int offset = 0, size = 0, crc = 0;
        // Type 6: lowest set bit selects image 1, text entry 3.
        QCOMPARE(QByteArray(get_fmw_img_by_type(h, 6, &param, &offset, &size, &crc)), QByteArray(""));
        // An empty QByteArray also equals one made from a null pointer, so the comparison above
        // cannot tell them apart. This one checks that the stored entry itself is returned.
        QVERIFY(get_fmw_img_by_type(h, 6, &param, &offset, &size, &crc) == h->pastVaText[3]);
        QCOMPARE(size, 1500);
        // build numbers the images from 1 in param[0], so image 1 carries 2.
        QCOMPARE(param, uint64_t(2));
        QCOMPARE(offset, h->stHdrFa.img[1].offset);
        // 512: image 1 again, text entry 2.
        QCOMPARE(QByteArray(get_fmw_img_by_type(h, 512, nullptr, nullptr, &size, nullptr)), QByteArray("second"));
        // Bit 0 selects image 0 and text entry 2. For these low bits the text index is the bit
        // number plus 2, so type 2 would lead to entry 3 and type 64 to entry 8.
        QCOMPARE(QByteArray(get_fmw_img_by_type(h, 1, nullptr, nullptr, &size, nullptr)), QByteArray("second"));
        QCOMPARE(size, 3000);
        QVERIFY(!get_fmw_img_by_type(h, 0, nullptr, nullptr, nullptr, nullptr));
        QVERIFY(!get_fmw_img_by_type(h, -4, nullptr, nullptr, nullptr, nullptr));
        // Image numbers of 8 and above and texts past the marks are refused.
        size = -1;
        QVERIFY(!get_fmw_img_by_type(h, 1 << 20, nullptr, nullptr, &size, nullptr));
        // A refused look-up leaves the caller's output variables as they were.
        QCOMPARE(size, -1);
        QVERIFY(!get_fmw_img_by_type(h, 64, nullptr, nullptr, nullptr, nullptr)); // text 8 of 5

        int count = 0;
        QCOMPARE(QByteArray(get_fmw_img_by_index(h, 0, &count, nullptr, nullptr, &size, nullptr)), QByteArray("second"));
        QCOMPARE(count, 2);
        QVERIFY(!get_fmw_img_by_index(h, 2, &count, nullptr, nullptr, nullptr, nullptr));
        QVERIFY(!get_fmw_img_by_index(h, -1, &count, nullptr, nullptr, nullptr, nullptr));

        int type = 0, headerSize = 0, headerCrc = 0;
        // These getters return one value and write a related one through the pointer: the total
        // size with the header size, and the file CRC with the header CRC.
        QVERIFY(get_fmw_type(h, &type) == h->stHdrFa.type_info);
        QCOMPARE(type, 1);
        QCOMPARE(get_fmw_size(h, &headerSize), h->stHdrFa.fmw_size);
        QCOMPARE(uint32_t(headerSize), h->stHdrFa.header_size);
        QCOMPARE(get_fmw_crc(h, &headerCrc), h->stHdrFa.file_crc);
        QCOMPARE(uint32_t(headerCrc), h->stHdrFa.header_crc);
        // Reads the images from the path again, so pkg.bin must still hold the package h was
        // opened from. That is why the differing package below is opened from memory and not
        // written.
        QCOMPARE(check_img_crc(h, path.constData(), nullptr), 0);

        fmw_header *same = create_fmw_header(path.constData(), &err);
        QCOMPARE(compare_fmw_header(h, same, 0), 0);
        // "t1" is as long as "t0", so all offsets and sizes stay equal and the comparison has to
        // notice the content or its CRCs.
        p.texts[0].second = "t1";
        const Bytes other = build(p);
        fmw_header *diff = create_fmw_header_from_cache(other.data(), uint32_t(other.size()), 1, 1, nullptr, &err);
        QVERIFY(diff);
        QCOMPARE(compare_fmw_header(h, diff, 0), -1);
        QCOMPARE(compare_fmw_header(h, nullptr, 0), -1);
        release_fmw_header(diff);
        release_fmw_header(same);
        QCOMPARE(release_fmw_header(h), 0);
        QCOMPARE(release_fmw_header(nullptr), -1);
    }

    void indexLookupOfType256()
    {
        Package p = cameraPackage();
        p.type = 256;
        p.magic = FMW_MAGIC_ALGORITHM;
        const Bytes b = build(p);
        int err = -1;
        fmw_header *h = create_fmw_header_from_cache(b.data(), uint32_t(b.size()), 1, 1, nullptr, &err);
        QVERIFY(h);
        // For type 256 index 0 yields text entry 1, "X_B_Y", whereas the type 1 package in lookups
        // yields entry 2 for the same index.
        QCOMPARE(QByteArray(get_fmw_img_by_index(h, 0, nullptr, nullptr, nullptr, nullptr, nullptr)), QByteArray("X_B_Y"));
        release_fmw_header(h);
    }

    void callerCrcFunction()
    {
        const Bytes b = build(cameraPackage());
        int calls = 0;
        // The callback is a lambda without captures, so it can convert to a plain function
        // pointer. A static pointer is reachable without a capture; it refers to the local calls
        // and is valid only during this test.
        static int *counter;
        counter = &calls;
        const fmw_crc_func fn = [](const void *d, uint32_t n, uint32_t) {
            ++*counter;
            return uint32_t(crc32_compute(d, int(n)));
        };
        int err = -1;
        fmw_header *h = create_fmw_header_from_cache(b.data(), uint32_t(b.size()), 1, 1, fn, &err);
        QVERIFY(h);
        QCOMPARE(calls, 6); // fixed area, marks, header, file, two images
        release_fmw_header(h);
    }

    void diagnostics()
    {
        const Bytes b = build(cameraPackage());
        // A QCOMPARE that fails inside the lambda leaves only the lambda, and its message may land
        // in the captured text, since QtTest logs to standard output by default.
        const QByteArray out = captureStdout([&] { QCOMPARE(openCache(b), 0); });
        const QStringList lines = QString::fromLatin1(out).split(QLatin1Char('\n'));
        // The numbers follow from cameraPackage: texts begin at 248 + 4 * 12 = 296, their stored
        // sizes 7 + 6 + 7 + 7 bring the header to 323, and the header CRC skips the first 24
        // bytes, leaving 299. The total is 323 + 3000 + 1500 = 4823. Any change to that package or
        // to the library's wording must be repeated here.
        const QStringList expected = {
            QStringLiteral("compute header_fa crc for bytes[224]"),
            QStringLiteral("_deserialized_packet va_nums[4]..."),
            QStringLiteral("compute compute_header_vamark_crc for bytes[48]"),
            QStringLiteral("content[0]  :V5.2.1, size[7], start[296], read[7]"),
            QStringLiteral("content[1]  :X_B_Y, size[6], start[303], read[6]"),
            QStringLiteral("compute header crc for bytes[299],  all header size[323]"),
            QStringLiteral("compute header crc for bytes[299], size[299]"),
            QStringLiteral("fmw cache size[4823], real fmw size[4823]"),
            QStringLiteral("All of [2] imgs crc checked OK..."),
            QStringLiteral("OK, fmw cache is a right fmw, return a handle now..."),
        };
        for (const QString &line : expected)
            QVERIFY2(lines.contains(line), qPrintable(line + QStringLiteral(" missing in:\n") + out));
        // The CRC values are matched by pattern only, while the image number and its size are
        // fixed.
        QVERIFY(lines.indexOf(QRegularExpression(QStringLiteral("^img\\[1\\] crc\\[\\d+\\], compute crc\\[\\d+\\], size\\[1500\\]$"))) >= 0);

        Bytes bad = b;
        bad[7] ^= 1;
        // The whole output is compared, so nothing may be printed before the magic is refused.
        QCOMPARE(captureStdout([&] { openCache(bad); }), QByteArray("Warning, magic number is not right\n"));
        QCOMPARE(captureStdout([] { get_time_string(nullptr, 0, nullptr); }), QByteArray());
        char small[64];
        QCOMPARE(captureStdout([&] { QCOMPARE(get_time_string(small, 63, nullptr), -1); }),
                 QByteArray("Sorry, buf_size should more than 64bytes\r\n"));
        const QByteArray missing = m_dir.filePath("absent").toLocal8Bit();
        QCOMPARE(captureStdout([&] { QCOMPARE(get_file_size(missing.constData()), int64_t(0)); }),
                 "Sorry, fp is NULL of " + missing + "\r\n");
    }

    void fileRangeCrc()
    {
        Bytes data(4000);
        // Neighbouring bytes differ and the pattern repeats only after 256 positions, so a range
        // read from a slightly wrong offset gives different data.
        for (size_t i = 0; i < data.size(); ++i)
            data[i] = uint8_t(i * 7 + 3);
        const QByteArray path = write(data, QStringLiteral("range.bin")).toLocal8Bit();
        uint32_t c = 1;
        QCOMPARE(compute_file_crc(path.constData(), 0, 2048, &c), 0);
        QCOMPARE(c, crc32_compute(data.data(), 2048));
        QCOMPARE(compute_file_crc(path.constData(), 100, 1500, &c), 0);
        QCOMPARE(c, crc32_compute(data.data() + 100, 1500));
        // A length of -1 means up to the end of the file.
        QCOMPARE(compute_file_crc(path.constData(), 12, -1, &c), 0);
        QCOMPARE(c, crc32_compute(data.data() + 12, 4000 - 12));
        QCOMPARE(compute_file_crc(path.constData(), 3990, 500, &c), 0); // cut to what is there
        QCOMPARE(c, crc32_compute(data.data() + 3990, 10));

        const QByteArray twelve = write(Bytes(12, 'x'), QStringLiteral("twelve.bin")).toLocal8Bit();
        // Starting exactly at the end is an empty range and not an error: the call succeeds and
        // sets the CRC to 0.
        QCOMPARE(compute_file_crc(twelve.constData(), 12, -1, &c), 0);
        QCOMPARE(c, 0u);
        QCOMPARE(compute_file_crc(nullptr, 0, -1, &c), -1);
        QCOMPARE(compute_file_crc(twelve.constData(), 0, -1, nullptr), -1);
        QCOMPARE(compute_file_crc(m_dir.filePath("absent").toLocal8Bit().constData(), 0, -1, &c), -1);
        QCOMPARE(get_file_size(path.constData()), int64_t(4000));

        // The standard check value of CRC-32, which ties the function to the usual algorithm
        // independently of the packages, whose CRCs are made with this same function.
        QCOMPARE(crc32_compute("123456789", 9), 0xCBF43926u);
        QCOMPARE(crc32_compute(nullptr, 4), 0u);
        QCOMPARE(crc32_compute("x", -1), 0u);
    }

    void helpers_data()
    {
        // The operands in each row must have exactly the column types, hence the u and ull
        // suffixes.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<uint>("count");
        QTest::addColumn<qulonglong>("value");
        QTest::newRow("0x1A, count 4") << QByteArray("0x1A") << 4u << 26ull;
        // The count includes the prefix: three characters of "0x1A" are "0x1", which gives 1,
        // while four give 26.
        QTest::newRow("0x1A, count 3") << QByteArray("0x1A") << 3u << 1ull;
        QTest::newRow("stops at g") << QByteArray("12g4") << 16u << 18ull;
        QTest::newRow("upper prefix, mixed case") << QByteArray("0XfF") << 16u << 255ull;
        QTest::newRow("0x alone") << QByteArray("0x") << 16u << 0ull;
        QTest::newRow("count 0") << QByteArray("ff") << 0u << 0ull;
    }

    void helpers()
    {
        QFETCH(QByteArray, text);
        QFETCH(uint, count);
        QFETCH(qulonglong, value);
        // The cast gives both sides one type, as QCOMPARE needs; uint64_t may be a different type
        // from qulonglong even at equal width.
        QCOMPARE(qulonglong(hex_str_to_int(text.constData(), count)), value);
    }

    void smallHelpers()
    {
        QCOMPARE(hex_str_to_int(nullptr, 8), uint64_t(0));
        QCOMPARE(align8_pad(0), 0u);
        // The functions return the padding to add, not the rounded size: 13 needs 3 to reach 16,
        // and 17 needs 15 to reach 32.
        QCOMPARE(align8_pad(13), 3u);
        QCOMPARE(align16_pad(13), 3u);
        QCOMPARE(align16_pad(17), 15u);
        QCOMPARE(to_lower('Q'), int('q'));
        // '[' directly follows 'Z' in ASCII, so this catches an upper limit that is one too high.
        QCOMPARE(to_lower('['), int('['));
        QCOMPARE(QByteArray(get_fmw_lib_version()), QByteArray("V1.0.11"));
        char buf[64];
        // 64 is the smallest accepted buffer size; diagnostics shows that 63 is refused.
        QCOMPARE(get_time_string(buf, 64, nullptr), 0);
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{14}$")).match(QString::fromLatin1(buf)).hasMatch());
        // A handle that was never filled from a package has to work with the look-ups too, and is
        // released in the same way as an opened one.
        fmw_header *empty = fmw_new();
        QVERIFY(empty);
        QCOMPARE(empty->stHdrFa.va_nums, 0);
        QVERIFY(!get_fmw_text_by_tag(empty, 4));
        QCOMPARE(compute_header_vamark_crc(empty), 0u);
        release_fmw_header(empty);
    }
};

// Supplies a main function with a QCoreApplication, so the tests need no display. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestFmwPkg)
#include "tst_fmwpkg.moc"
