/*
 * Checks the Encryption singleton's base64 codec, XorEncode, random text and its encode/decode
 * pair against a plain model in the reference namespace. The model spells out the encoded layout:
 * the base64 of the plain text XORed with the MD5 text of T+R+key, followed by the 13-byte stamp T
 * XORed with the 13-byte random R and by R XORed with the key, all base64'd again. Decoding reads
 * R and T back from the last 26 bytes. Since several tests change the key of the shared instance,
 * init restores the default each time, and some tests drive the instance from many threads.
 */
#include "PublicModule/HttpCurl/features/Encryption.h"
#include "PublicModule/HttpCurl/features/MD5.h"

#include <QtTest>

#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

// Must equal the default key, because stampInsideText and otherKey use it to recover R from
// encodings made under SetDefaultKey.
const char kKey[] = "tarnwexil.qzx";

// Accepts only the standard alphabet and '='; an empty string passes.
bool isBase64Text(const std::string& s)
{
    for (char c : s) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '+' || c == '/' || c == '=';
        if (!ok)
            return false;
    }
    return true;
}

std::string b64(const std::string& s)
{
    return Encryption::GetInstance()->base64_encode(
        reinterpret_cast<const unsigned char*>(s.data()), static_cast<unsigned int>(s.size()));
}

// The encoding written plainly, a character at a time: the block encoder must give the same
// text for the same stamp T and random text R, and read everything the same way.
namespace reference {

// Packs each group of 3 bytes into 24 bits, with missing bytes as 0. Output character k is written
// when k is at most the number of bytes left, and '=' otherwise; with one byte left, "f" gives
// "Zg==".
std::string b64(const std::string& s)
{
    static const char chars[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < s.size(); i += 3) {
        unsigned v = 0;
        for (std::size_t k = 0; k < 3; ++k)
            v = v << 8 | (i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k)
            out += k <= s.size() - i ? chars[(v >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return out;
}

// Gathers 6 bits per character and emits a byte whenever 8 are available. The first '=', NUL or
// other character outside the alphabet ends reading, and leftover bits under 8 are dropped, so
// "Zm9vY" gives "foo". Only the low bits of v are read, so v wrapping on long input does not
// change the output.
std::string unb64(const std::string& s)
{
    static const std::string chars =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned v = 0;
    int bits = 0;
    for (char c : s) {
        const std::size_t pos = c == '\0' ? std::string::npos : chars.find(c);
        if (pos == std::string::npos)
            break;
        v = v << 6 | unsigned(pos);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((v >> bits) & 0xFF);
        }
    }
    return out;
}

// An empty key gives an empty result whatever the text, as XorEncode does; otherwise the key is
// reused from its first byte.
std::string xorWith(std::string text, const std::string& key)
{
    if (key.empty())
        return std::string();
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char>(text[i] ^ key[i % key.size()]);
    return text;
}

// Takes the string by value because GenerateMD5 wants a non-const pointer.
std::string digest(std::string all)
{
    MD5 md5;
    md5.GenerateMD5(reinterpret_cast<unsigned char*>(&all[0]), static_cast<int>(all.size()));
    return md5.ToString();
}

std::string encode(const std::string& p, const std::string& t, const std::string& r,
                   const std::string& k)
{
    return b64(xorWith(b64(p), digest(t + r + k)) + xorWith(t, r) + xorWith(r, k));
}

// Under 26 bytes gives the empty text. Otherwise R is the last 13 bytes XORed with the key, T is
// the 13 before them XORed with R, and the rest, XORed with the digest, is base64-decoded.
std::string decode(const std::string& e, const std::string& k)
{
    const std::string d = unb64(e);
    if (d.size() < 26)
        return std::string();
    const std::string r = xorWith(d.substr(d.size() - 13), k);
    const std::string t = xorWith(d.substr(d.size() - 26, 13), r);
    return unb64(xorWith(d.substr(0, d.size() - 26), digest(t + r + k)));
}

} // namespace reference

// Uses the low byte of each draw, so a fixed seed repeats the same bytes on every run.
std::string randomBytes(std::mt19937& random, std::size_t n)
{
    std::string s(n, '\0');
    for (char& c : s)
        c = static_cast<char>(random() & 0xFF);
    return s;
}

} // namespace

class tst_Encryption : public QObject
{
    Q_OBJECT

private slots:
    void init() { Encryption::GetInstance()->SetDefaultKey(); }

    void singleton()
    {
        QVERIFY(Encryption::GetInstance() != nullptr);
        QCOMPARE(Encryption::GetInstance(), Encryption::GetInstance());
    }

    // Eight threads call GetInstance at once, and every pointer they get must be the one the main
    // thread sees.
    void singletonConcurrentFirstUse()
    {
        std::vector<Encryption*> seen(8, nullptr);
        std::vector<std::thread> threads;
        for (int i = 0; i < 8; ++i)
            threads.emplace_back(
                [i, &seen] { seen[static_cast<std::size_t>(i)] = Encryption::GetInstance(); });
        for (auto& t : threads)
            t.join();
        for (Encryption* p : seen)
            QCOMPARE(p, Encryption::GetInstance());
    }

    void base64Standard()
    {
        // RFC 4648 test vectors.
        QCOMPARE(b64(""), std::string(""));
        QCOMPARE(b64("f"), std::string("Zg=="));
        QCOMPARE(b64("fo"), std::string("Zm8="));
        QCOMPARE(b64("foo"), std::string("Zm9v"));
        QCOMPARE(b64("foob"), std::string("Zm9vYg=="));
        QCOMPARE(b64("fooba"), std::string("Zm9vYmE="));
        QCOMPARE(b64("foobar"), std::string("Zm9vYmFy"));
        // These three bytes encode to the two characters '+' and '/', which letters and digits
        // never exercise.
        QCOMPARE(b64(std::string("\xfb\xff\xfe", 3)), std::string("+//+"));
        QCOMPARE(Encryption::GetInstance()->base64_encode(nullptr, 0), std::string());
    }

    // A trailing partial group yields as many whole bytes as its bits allow, and reading stops at
    // the first '=', blank or non-alphabet byte, just as reference::unb64 does.
    void base64Lenient()
    {
        Encryption* e = Encryption::GetInstance();
        QCOMPARE(e->base64_decode("Zm9vYmFy"), std::string("foobar"));
        QCOMPARE(e->base64_decode("Zm9vYg=="), std::string("foob"));
        QCOMPARE(e->base64_decode("Zm9vYmE="), std::string("fooba"));
        QCOMPARE(e->base64_decode("Zm9vYg"), std::string("foob"));   // 2 chars -> 1 byte
        QCOMPARE(e->base64_decode("Zm9vYmE"), std::string("fooba")); // 3 chars -> 2 bytes
        QCOMPARE(e->base64_decode("Zm9vY"), std::string("foo"));     // 1 char -> nothing
        QCOMPARE(e->base64_decode("Zm9v=YmFy"), std::string("foo")); // stops at "="
        QCOMPARE(e->base64_decode("Zm9v YmFy"), std::string("foo")); // stops at a blank
        QCOMPARE(e->base64_decode("Zm9v\xc3\xa9YmFy"), std::string("foo"));
        QCOMPARE(e->base64_decode(""), std::string());
        QCOMPARE(e->base64_decode("===="), std::string());
        QCOMPARE(e->base64_decode("+//+"), std::string("\xfb\xff\xfe", 3));
    }

    void xorEncode()
    {
        Encryption* e = Encryption::GetInstance();
        QCOMPARE(e->XorEncode("abc", ""), std::string());
        QCOMPARE(e->XorEncode("", "key"), std::string());
        // Key repeats from its first byte.
        const std::string x = e->XorEncode("abcde", std::string("\x01\x02", 2));
        QCOMPARE(x, std::string("\x60\x60\x62\x66\x64", 5));
        QCOMPARE(e->XorEncode(x, std::string("\x01\x02", 2)), std::string("abcde"));
        // XOR of a text with itself gives zero bytes of the same length.
        QCOMPARE(e->XorEncode("hello", "hello"), std::string(5, '\0'));
        // Longer key: only its first bytes are used.
        QCOMPARE(e->XorEncode("ab", "abcdef"), std::string(2, '\0'));
    }

    // 500 draws of 13 bytes each, every byte between 32 and 121, and no draw equal to the one
    // before it.
    void randStr()
    {
        Encryption* e = Encryption::GetInstance();
        std::string prev;
        int same = 0;
        for (int i = 0; i < 500; ++i) {
            const std::string r = e->GetRandStr();
            QCOMPARE(int(r.size()), 13);
            for (char c : r) {
                const int v = static_cast<unsigned char>(c);
                QVERIFY(v >= 32 && v <= 121);
            }
            if (r == prev)
                ++same;
            prev = r;
        }
        QCOMPARE(same, 0);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("plain");
        // The rows cover each length modulo 3, so every padding case is hit, along with NUL bytes
        // and all 256 byte values.
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("one byte") << QByteArray("x");
        QTest::newRow("len%3==2") << QByteArray("ab");
        QTest::newRow("len%3==0") << QByteArray("abc");
        QTest::newRow("len%3==1") << QByteArray("abcd");
        QTest::newRow("ascii") << QByteArray("password=S3cret!&user=alice@example.com");
        QTest::newRow("utf8") << QByteArray(
            "\xe4\xbd\xa0\xe5\xa5\xbd, \xd0\xbc\xd0\xb8\xd1\x80 \xf0\x9f\x98\x80");
        QTest::newRow("zero bytes") << QByteArray("a\0b\0\0c", 6);
        QTest::newRow("only zero") << QByteArray(1, '\0');
        QByteArray all;
        for (int i = 0; i < 256; ++i)
            all += static_cast<char>(i);
        QTest::newRow("all bytes") << all;
        QTest::newRow("json") << QByteArray("{\"a\":[ 1, 2 ],\"b\":\"t\"}");
        QTest::newRow("long") << QByteArray(10000, 'Q');
        // The second time pages go back, the text encoded so far ends within a block past a
        // page's start wherever the allocator put the text, so a page given back too far always
        // holds bytes not encoded yet; the first time, that hangs on where the text starts in
        // its page, which whatever ran before decides.
        QByteArray pages(8 * 1024 * 1024 + 65536, '\0');
        // Letters cycle a to z, so no part of this text is made of zero bytes.
        for (int i = 0; i < pages.size(); ++i)
            pages[i] = char('a' + i % 26);
        QTest::newRow("over 8 MiB, pages given back twice") << pages;
    }

    void roundTrip()
    {
        QFETCH(QByteArray, plain);
        const std::string p(plain.constData(), static_cast<std::size_t>(plain.size()));
        Encryption* e = Encryption::GetInstance();
        const std::string enc = e->encode(p);
        QVERIFY(isBase64Text(enc));
        // 4 * ceil(len / 3) + 26 bytes before the outer base64.
        const std::size_t inner = 4 * ((p.size() + 2) / 3) + 26;
        // For a 4-byte text, inner is 4*2+26=34 and the output is 4*12=48 characters.
        QCOMPARE(enc.size(), 4 * ((inner + 2) / 3));
        QCOMPARE(e->base64_decode(enc).size(), inner);
        QCOMPARE(e->decode(enc), p);
        // Also through non-const lvalues, as the callers hold them, and used up, its pages
        // given back as they are encoded.
        std::string lvalue = p;
        // The checks compare against p rather than lvalue, so they hold whatever state encode
        // leaves its argument in.
        std::string enc2 = e->encode(lvalue);
        QCOMPARE(e->decode(enc2), p);
        QCOMPARE(e->decode(e->encode(std::string(p))), p);
    }

    void allLengths()
    {
        Encryption* e = Encryption::GetInstance();
        for (int n = 0; n < 100; ++n) {
            std::string p;
            for (int i = 0; i < n; ++i)
                p += static_cast<char>((i * 71 + n) & 0xFF);
            QCOMPARE(e->decode(e->encode(p)), p);
        }
    }

    // The inner text is 0+26=26 bytes, which base64 turns into 4*9=36 characters.
    void emptyEncodesTo36()
    {
        Encryption* e = Encryption::GetInstance();
        const std::string enc = e->encode(std::string());
        QCOMPARE(int(enc.size()), 36);
        QCOMPARE(e->decode(enc), std::string());
    }

    // Each encoding draws a new R, so the same text encodes differently each time, yet both
    // results decode.
    void twoEncodingsDiffer()
    {
        Encryption* e = Encryption::GetInstance();
        const std::string p = "same text";
        const std::string a = e->encode(p);
        const std::string b = e->encode(p);
        QVERIFY(a != b);
        QCOMPARE(e->decode(a), p);
        QCOMPARE(e->decode(b), p);
    }

    void stampInsideText()
    {
        // The stamp field: 13 decimal digits, ten minutes ahead of now (milliseconds).
        Encryption* e = Encryption::GetInstance();
        // Recovers R and T the way reference::decode does, which depends on init having set the
        // default key.
        const std::string d = e->base64_decode(e->encode("x"));
        QVERIFY(d.size() >= 26);
        const std::string r = e->XorEncode(d.substr(d.size() - 13), kKey);
        const std::string t = e->XorEncode(d.substr(d.size() - 26, 13), r);
        bool ok = false;
        const qint64 stamp = QByteArray::fromStdString(t).toLongLong(&ok);
        QVERIFY(ok);
        QCOMPARE(int(t.size()), 13);
        const qint64 now = QDateTime::currentSecsSinceEpoch() * 1000 + 600000;
        // now is taken after encoding, so a stamp made ten minutes ahead can only be at or below
        // it. The zero millisecond part means the stamp is whole seconds.
        QVERIFY(stamp <= now);
        QVERIFY(stamp > now - 24LL * 3600 * 1000);
        QCOMPARE(stamp % 1000, 0);
    }

    void otherKey()
    {
        Encryption* e = Encryption::GetInstance();
        const std::string p = "secret text for the key test";
        const std::string enc = e->encode(p);
        e->SetKey("another.key!!");
        QVERIFY(e->decode(enc) != p);
        const std::string enc2 = e->encode(p);
        QCOMPARE(e->decode(enc2), p);
        e->SetDefaultKey();
        QCOMPARE(e->decode(enc), p);
        // Passing the default key's text as a std::string lvalue gives the same key as
        // SetDefaultKey.
        std::string k = kKey;
        e->SetKey(k);
        QCOMPARE(e->decode(enc), p);
    }

    // Only checks that nothing crashes with an empty key; the results are not compared.
    void emptyKeyNoCrash()
    {
        Encryption* e = Encryption::GetInstance();
        e->SetKey("");
        const std::string enc = e->encode("abc");
        e->decode(enc);
        e->decode("");
        e->decode(std::string(100, 'A'));
        e->SetDefaultKey();
    }

    void garbageDecodes()
    {
        Encryption* e = Encryption::GetInstance();
        QCOMPARE(e->decode(""), std::string());
        QCOMPARE(e->decode("not base64 at all!"), std::string()); // reading stops at the blank
        QCOMPARE(e->decode("===="), std::string());
        // 34 characters give 204 bits, which make 25 whole bytes, one short of the 26 the tail
        // needs.
        QCOMPARE(e->decode(std::string(34, 'A')), std::string()); // 25 bytes: too short
        // Built from a char pointer, this string ends at the \x00, so only two bytes are passed,
        // and neither is in the alphabet.
        QCOMPARE(e->decode("\xff\xfe\x00\x01"), std::string());
        // Truncated encodings: never a crash, short ones give the empty text.
        const std::string enc = e->encode("some plain text that is long enough");
        // Every prefix is decoded. Prefixes that decode to fewer than 26 bytes must give the empty
        // text, and the longer ones only need to avoid a crash.
        for (std::size_t len = 0; len <= enc.size(); ++len) {
            const std::string out = e->decode(enc.substr(0, len));
            if (e->base64_decode(enc.substr(0, len)).size() < 26)
                QCOMPARE(out, std::string());
        }
        // Arbitrary base64 text of every length, and arbitrary bytes: no crash.
        for (int n = 0; n < 200; ++n) {
            std::string g;
            for (int i = 0; i < n; ++i)
                g +=
                    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"[(i * 7 + n) %
                                                                                       64];
            e->decode(g);
            std::string bytes;
            for (int i = 0; i < n; ++i)
                bytes += static_cast<char>((i * 13 + n * 5) & 0xFF);
            e->decode(bytes);
        }
    }

    // Lengths around the encoder's 576-byte blocks, random bytes, several keys; then each
    // encoding damaged (a character replaced, the text cut) must read as the plain reading does.
    void sameAsReference()
    {
        Encryption* e = Encryption::GetInstance();
        // A fixed seed makes a failing length, key and damage repeat on the next run.
        std::mt19937 random(20261209);
        std::vector<std::size_t> lengths;
        for (std::size_t n = 0; n < 200; ++n)
            lengths.push_back(n);
        // Lengths on and around one and two multiples of 576, plus longer ones.
        for (std::size_t n : {575, 576, 577, 1151, 1152, 1153, 1730, 5000})
            lengths.push_back(n);
        const std::string damage = "=!A/\xc3\n";
        for (const std::string key : {kKey, "another.key!!", "a key longer than thirty-two bytes"}) {
            e->SetKey(key);
            for (std::size_t n : lengths) {
                const std::string p = randomBytes(random, n);
                QCOMPARE(e->base64_encode(reinterpret_cast<const unsigned char*>(p.data()),
                                          static_cast<unsigned int>(n)),
                         reference::b64(p));
                // Random bytes are also fed to the decoder, which checks that it stops at the same
                // character as the model.
                QCOMPARE(e->base64_decode(p), reference::unb64(p));
                const std::string enc = e->encode(p);
                // T and R cannot be chosen from outside, so they are read back from the encoding
                // and the model is rebuilt with them. Equal output means the layout matches byte
                // for byte.
                const std::string d = reference::unb64(enc);
                const std::string r = reference::xorWith(d.substr(d.size() - 13), key);
                const std::string t = reference::xorWith(d.substr(d.size() - 26, 13), r);
                QCOMPARE(enc, reference::encode(p, t, r, key));
                QCOMPARE(e->decode(enc), p);

                std::string bad = enc;
                // A damaged or cut encoding need not decode to p; it only has to read as the model
                // reads it.
                bad[random() % bad.size()] = damage[random() % damage.size()];
                QCOMPARE(e->decode(bad), reference::decode(bad, key));
                const std::string cut = enc.substr(0, random() % enc.size());
                QCOMPARE(e->decode(cut), reference::decode(cut, key));
            }
        }
        e->SetKey("");
        const std::string enc = e->encode("plain");
        QCOMPARE(e->decode(enc), reference::decode(enc, ""));
        e->SetDefaultKey();
    }

    void concurrentUse()
    {
        // Each thread writes only its own slot, and all threads are joined before ok is read.
        std::vector<int> ok(8, 0);
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t) {
            threads.emplace_back([t, &ok] {
                Encryption* e = Encryption::GetInstance();
                int good = 1;
                for (int i = 0; i < 300; ++i) {
                    const std::string p =
                        "thread " + std::to_string(t) + " item " + std::to_string(i);
                    if (e->decode(e->encode(p)) != p)
                        good = 0;
                }
                ok[static_cast<std::size_t>(t)] = good;
            });
        }
        for (auto& th : threads)
            th.join();
        for (int v : ok)
            QCOMPARE(v, 1);
    }
};

// No application object is created, since these tests need no event loop.
QTEST_APPLESS_MAIN(tst_Encryption)
#include "tst_Encryption.moc"
