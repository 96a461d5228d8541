/*
 * Finds the catalogue cache files beside the application and reads one back. The file is read with
 * a size cap, decoded, and its top-level array is parsed in runs through JsonRuns. `read` joins
 * the runs into one Json::Value array. `load` feeds the runs into TableRuns and stops once the
 * entries pass kMaxEntries. Each step that fails leaves a short reason in `why` and returns false.
 * `oneListAtATime` hands out a process-wide lock, which CatalogueAnswer::read holds for as long as
 * it handles a list.
 */
#include "DataManager/Search/CatalogueFile.h"

#include "PublicModule/HttpCurl/features/Encryption.h"
#include "PublicModule/HttpCurl/features/JsonRead.h"
#include "PublicModule/HttpCurl/features/JsonRuns.h"
#include "PublicModule/HttpCurl/httpBase/CacheFolder.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Indexed by Level in `path`, so the Level values must run from 0 to 2, in this order.
const char* const kPlainNames[] = {"country.json", "isp.json", "zip.json"};
const char* const kStaticNames[] = {"country_static.json", "isp_static.json", "zip_static.json"};

// The four whitespace characters that JSON allows between tokens.
bool isJsonBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The decoded text of a file, checked as `read` says.
bool readText(const QString& qstrPath, std::string& text, QString& why)
{
    const QFileInfo file(qstrPath);
    QByteArray content;
    // Files larger than kMaxFileBytes come back as TooLarge, not cut short, so a partial text is
    // never parsed.
    switch (CacheFolder(file.path()).read(file.fileName(), CatalogueFile::kMaxFileBytes, content)) {
    case CacheFolder::Read::Whole:
        break;
    case CacheFolder::Read::Missing:
        why = QStringLiteral("missing");
        return false;
    case CacheFolder::Read::Refused:
        why = QStringLiteral("not a regular file of the user");
        return false;
    case CacheFolder::Read::TooLarge:
        why = QStringLiteral("over 256 MiB");
        return false;
    }
    if (content.isEmpty()) {
        why = QStringLiteral("empty");
        return false;
    }
    // An empty decode result counts as failure, so a file that decodes to nothing is reported the
    // same way as one that does not decode.
    text = Encryption::GetInstance()->decode(content.constData(), std::size_t(content.size()));
    if (text.empty()) {
        why = QStringLiteral("does not decode or parse");
        return false;
    }
    return true;
}

// Hands the file's elements to `take` run by run, runs of at most `nMaxHeld` values at once.
// A text that is no array is parsed whole, only to tell the reason.
bool parseElements(const std::string& text, std::size_t nMaxHeld, const JsonRuns::RunTaker& take,
                   QString& why)
{
    const char* const end = text.data() + text.size();
    // Only leading blanks are skipped, so the first other character must be '[' for the run parser
    // to take over.
    const char* const pOpen = std::find_if_not(text.data(), end, isJsonBlank);
    if (pOpen == end || *pOpen != '[') {
        // This whole parse only picks the message. For example "{}" parses and gives "top value is
        // not an array", while "{" gives the decode message.
        Json::Value parsed;
        why = JsonRead::parse(text, parsed, false) ? QStringLiteral("top value is not an array")
                                                    : QStringLiteral("does not decode or parse");
        return false;
    }
    std::size_t nRuns = 0;
    const std::size_t nMaxValues = CatalogueFile::kMaxElementValues;
    // Level 1 because the elements sit directly in the top array. Each run holds at most nMaxHeld
    // values, and a single element may hold at most kMaxElementValues.
    switch (JsonRuns::parseArray(pOpen, end, 1, false, nMaxValues, nMaxHeld, take, nRuns)) {
    case JsonRuns::Result::Read:
        return true;
    case JsonRuns::Result::TooLarge:
        why = QStringLiteral("an element of over %1 values").arg(CatalogueFile::kMaxElementValues);
        return false;
    // Stopped means `take` returned false. Only `load`'s taker does that, once the entries pass
    // kMaxEntries.
    case JsonRuns::Result::Stopped:
        why = QStringLiteral("over %1 entries").arg(CatalogueFile::kMaxEntries);
        return false;
    default:
        why = QStringLiteral("does not decode or parse");
        return false;
    }
}

} // namespace

namespace CatalogueFile {

std::unique_lock<std::mutex> oneListAtATime()
{
    // A function-local static is initialised once even under concurrent first calls. The lock
    // stays held until the caller's unique_lock is destroyed.
    static std::mutex s_mutex;
    return std::unique_lock<std::mutex>(s_mutex);
}

QString path(Level level, bool bStatic)
{
    // `level` picks the name and `bStatic` picks the static set. The folder is always temp/data
    // under the executable's directory.
    const char* szName = bStatic ? kStaticNames[level] : kPlainNames[level];
    return QCoreApplication::applicationDirPath() + QStringLiteral("/temp/data/") +
           QString::fromLatin1(szName);
}

bool read(const QString& qstrPath, Json::Value& out, QString& why)
{
    std::string text;
    if (!readText(qstrPath, text, why))
        return false;
    // One slot per run. The taker swaps each run into the slot of its index, so parallel runs
    // never write the same slot, and nRun must stay below kMaxRuns.
    std::vector<Json::Value> runs(JsonRuns::kMaxRuns);
    const auto take = [&runs](std::size_t nRun, Json::Value& elements) {
        runs[nRun].swap(elements);
        return true;
    };
    if (!parseElements(text, kMaxElementValues, take, why))
        return false;
    // Run 0 becomes the base and later runs are appended in run order, so the elements keep their
    // order in the file.
    Json::Value parsed = std::move(runs[0]);
    for (std::size_t i = 1; i < runs.size(); ++i)
        for (Json::Value& element : runs[i])
            parsed.append(std::move(element));
    out.swap(parsed);
    return true;
}

bool load(const QString& qstrPath, Level level, CatalogueTable& out, QString& why,
          std::size_t nMaxHeld)
{
    std::string text;
    if (!readText(qstrPath, text, why))
        return false;
    TableRuns tables(level == Area, JsonRuns::kMaxRuns);
    const auto take = [&tables](std::size_t nRun, Json::Value& elements) {
        // Returning false once the running entry count passes kMaxEntries makes parseArray stop
        // with Stopped, which is reported as "over N entries".
        return tables.add(nRun, elements) <= kMaxEntries;
    };
    if (!parseElements(text, nMaxHeld, take, why))
        return false;
    // The decoded text is released before `joined` builds the table, so both are not held at full
    // size at once.
    text = std::string();
    out = tables.joined();
    return true;
}

} // namespace CatalogueFile
