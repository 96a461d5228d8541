#pragma once

// The run reader against a whole parse of the same text, for the tests and the fuzz harness.
#include "PublicModule/HttpCurl/features/JsonRead.h"
#include "PublicModule/HttpCurl/features/JsonRuns.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace RunsAgainstWhole {

// The array `text` (starting with its '[') at nesting level `nLevel` as the run reader gives
// it, with the bound of values an element may hold; null when refused.
inline Json::Value readInRuns(const std::string& text, int nLevel, bool bComments,
                              std::size_t nMaxValues, JsonRuns::Result& result)
{
    std::vector<Json::Value> runs(JsonRuns::kMaxRuns);
    std::size_t nRuns = 0;
    const auto take = [&runs](std::size_t nRun, Json::Value& elements) {
        runs[nRun].swap(elements);
        return true;
    };
    result = JsonRuns::parseArray(text.data(), text.data() + text.size(), nLevel, bComments,
                                  nMaxValues, nMaxValues, take, nRuns);
    if (result != JsonRuns::Result::Read)
        return Json::Value();
    Json::Value all(Json::arrayValue);
    for (std::size_t i = 0; i < nRuns; ++i)
        for (Json::Value& element : runs[i])
            all.append(std::move(element));
    return all;
}

// The document holding the array `text` at nesting level `nLevel`, each level an array of one.
inline std::string atLevel(const std::string& text, int nLevel)
{
    return std::string(std::size_t(nLevel - 1), '[') + text +
           std::string(std::size_t(nLevel - 1), ']');
}

// The same array parsed whole in its document; null when refused.
inline Json::Value readWhole(const std::string& text, int nLevel, bool bComments)
{
    Json::Value value;
    if (!JsonRead::parse(atLevel(text, nLevel), value, bComments))
        return Json::Value();
    for (int i = 1; i < nLevel; ++i)
        value = Json::Value(value[0]);
    return value;
}

// A reader as the parse's, but refusing a repeated member and a trailing comma.
inline std::unique_ptr<Json::CharReader> newStrictReader(bool bComments)
{
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["allowComments"] = bComments;
    builder["rejectDupKeys"] = true;
    builder["allowTrailingCommas"] = false;
    builder["stackLimit"] = 64;
    return std::unique_ptr<Json::CharReader>(builder.newCharReader());
}

// Whether the document parses with no member repeated and no trailing comma: only then does
// its tree hold every value the reader counts.
inline bool countable(const std::string& text, int nLevel, bool bComments)
{
    static const std::unique_ptr<Json::CharReader> strict = newStrictReader(false);
    static const std::unique_ptr<Json::CharReader> strictWithComments = newStrictReader(true);
    const std::string document = atLevel(text, nLevel);
    Json::Value value;
    try {
        return (bComments ? strictWithComments : strict)
            ->parse(document.data(), document.data() + document.size(), &value, nullptr);
    } catch (const std::exception&) {
        return false;
    }
}

// The array's text as the reader is given it at nesting level `nLevel`: deeper in a document,
// it ends with its value, as an answer's list is found.
inline std::string asFound(std::string text, int nLevel)
{
    const char* const pEnd = JsonRuns::valueEnd(text.data(), text.data() + text.size());
    if (nLevel > 1 && pEnd)
        text.resize(std::size_t(pEnd - text.data()));
    return text;
}

// The values `value` holds as the reader counts them: each container one for each member,
// or one when empty.
inline std::size_t valuesIn(const Json::Value& value)
{
    if (!value.isArray() && !value.isObject())
        return 0;
    std::size_t nValues = std::max(value.size(), 1u);
    for (const Json::Value& member : value)
        nValues += valuesIn(member);
    return nValues;
}

inline std::size_t mostValues(const Json::Value& array)
{
    std::size_t nMost = 0;
    for (const Json::Value& element : array)
        nMost = std::max(nMost, valuesIn(element));
    return nMost;
}

// Whether both read the text alike: the reader refuses a text the parse reads just when one
// of its elements holds more than `nMaxValues` values; one the parse refuses, it may refuse
// as too large before reaching the fault.
inline bool agree(const std::string& text, int nLevel, bool bComments,
                  std::size_t nMaxValues = SIZE_MAX)
{
    JsonRuns::Result result;
    const Json::Value inRuns = readInRuns(text, nLevel, bComments, nMaxValues, result);
    const Json::Value whole = readWhole(text, nLevel, bComments);
    const bool bTooLarge = result == JsonRuns::Result::TooLarge;
    if (whole.isNull())
        return inRuns.isNull();
    // A tree never holds more values than its text; it may hold fewer.
    if (mostValues(whole) > nMaxValues)
        return bTooLarge;
    return bTooLarge ? !countable(text, nLevel, bComments) : inRuns == whole;
}

} // namespace RunsAgainstWhole
