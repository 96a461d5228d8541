/*
 * Turns parsed catalogue JSON into compact tables of UTF-8 text. EntryTexts keeps one list's names
 * and codes end to end in byte arrays, with the end offset of each row and, for states and cities,
 * the row of its parent one list up. CatalogueTable fills the country, state and city lists from
 * area objects, or a single list from operator or postal strings, and keeps each country's
 * operator and postal arrays as compact text. TableRuns lets separate runs of a file build their
 * own tables, then joins them in order, shifting offsets and parent rows as it appends.
 */
#include "DataManager/Search/CatalogueTable.h"

#include "PublicModule/HttpCurl/features/JsonRead.h"

#include <algorithm>
#include <iterator>

namespace {

// A string value as valid UTF-8 (what QString::fromUtf8 reads of it, written back), held in
// `buffer` unless the value is ASCII, which is read in place; anything else reads as empty.
std::string_view utf8Of(const Json::Value& value, QByteArray& buffer)
{
    // getString gives the string's bytes in place, so ASCII text is never copied here.
    const char* szBegin = nullptr;
    const char* szEnd = nullptr;
    if (!value.isString() || !value.getString(&szBegin, &szEnd))
        return std::string_view();
    const std::string_view text(szBegin, std::size_t(szEnd - szBegin));
    // Any byte with the top bit set sends the text through a QString round trip, which writes back
    // valid UTF-8; nextCodePoint depends on that, as it reads lead bytes without checking them.
    if (std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; }))
        return text;
    // The view points into `buffer`, so the caller keeps that buffer alive until
    // EntryTexts::append has copied the bytes.
    buffer = QString::fromUtf8(szBegin, int(text.size())).toUtf8();
    return std::string_view(buffer.constData(), std::size_t(buffer.size()));
}

const Json::Value& arrayMember(const Json::Value& object, const char* szKey)
{
    // A static empty array lets callers loop over a missing or non-array member with nothing to
    // visit, and the returned reference stays valid after the call.
    static const Json::Value kNone(Json::arrayValue);
    const Json::Value& value = JsonRead::member(object, szKey);
    return value.isArray() ? value : kNone;
}

// An array member as compact text, empty when the member is not an array.
std::string compactArray(const Json::Value& object, const char* szKey)
{
    const Json::Value& value = JsonRead::member(object, szKey);
    if (!value.isArray())
        return std::string();
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

// The code point at `p` of valid UTF-8, `p` moved past it.
uint nextCodePoint(const char*& p)
{
    const auto byte = [&p] { return uint(static_cast<unsigned char>(*p++)); };
    const uint lead = byte();
    if (lead < 0x80)
        return lead;
    // The lead byte gives the count of continuation bytes: 0xF0 and up three, 0xE0 and up two,
    // else one. For "é", C3 A9: lead 0xC3 keeps 0xC3 & 0x1F = 3, and (3 << 6) | (0xA9 & 0x3F) =
    // 0xE9.
    const int nMore = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // The mask keeps the lead's payload bits: 0x1F for two-byte, 0x0F for three-byte, 0x07 for
    // four-byte sequences.
    uint ucs4 = lead & (0x3F >> nMore);
    for (int i = 0; i < nMore; ++i)
        ucs4 = (ucs4 << 6) | (byte() & 0x3F);
    return ucs4;
}

void appendCodePoint(QByteArray& out, uint ucs4)
{
    if (ucs4 < 0x80) {
        out += char(ucs4);
        return;
    }
    static const uint kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    const int nMore = ucs4 >= 0x10000 ? 3 : ucs4 >= 0x800 ? 2 : 1;
    // Writes the lead marker with the top payload bits. For 0xE9: one continuation byte, lead 0xC0
    // | (0xE9 >> 6) = 0xC3, then 0x80 | (0xE9 & 0x3F) = 0xA9.
    out += char(kLeads[nMore] | (ucs4 >> (6 * nMore)));
    for (int i = nMore - 1; i >= 0; --i)
        out += char(0x80 | ((ucs4 >> (6 * i)) & 0x3F));
}

} // namespace

namespace Utf8 {

// Walks the UTF-8 code point by code point against the UTF-16 units: a code point above the BMP
// must match a surrogate pair, any other a single unit; true only when both texts run out
// together.
bool equals(std::string_view text, QStringView other)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    int nAt = 0;
    while (p != end) {
        const uint ucs4 = nextCodePoint(p);
        if (QChar::requiresSurrogates(ucs4)) {
            // Checks nAt + 1 first so both halves of the pair lie within `other`.
            if (nAt + 1 >= other.size() || other[nAt] != QChar(QChar::highSurrogate(ucs4)) ||
                other[nAt + 1] != QChar(QChar::lowSurrogate(ucs4)))
                return false;
            nAt += 2;
        } else if (nAt >= other.size() || other[nAt++].unicode() != ucs4) {
            return false;
        }
    }
    return nAt == other.size();
}

void appendFolded(QByteArray& out, std::string_view text)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end) {
        const uint ucs4 = nextCodePoint(p);
        // Most names are ASCII: folded without a lookup.
        appendCodePoint(out, ucs4 < 0x80 ? (ucs4 - 'A' < 26 ? ucs4 + ('a' - 'A') : ucs4)
                                         : QChar::toCaseFolded(ucs4));
    }
}

} // namespace Utf8

// Ends are cumulative byte sizes: "Fr" then "Germany" give name ends {2, 9}, and row 1 is the
// slice from 2 to 9. A list whose code is its name stores no code bytes at all.
void EntryTexts::append(std::string_view code, std::string_view name, int nParent)
{
    m_names.append(name.data(), int(name.size()));
    m_nameEnds.push_back(m_names.size());
    if (!m_bCodeIsName) {
        m_codes.append(code.data(), int(code.size()));
        m_codeEnds.push_back(m_codes.size());
    }
    // Parents are stored only for rows that have one, so a list holds a parent for every row or
    // for none.
    if (nParent >= 0)
        m_parents.push_back(nParent);
}

void EntryTexts::append(const EntryTexts& other, int nParentShift)
{
    const auto shifted = [](std::vector<int>& ends, const std::vector<int>& more, int nShift) {
        for (const int nEnd : more)
            ends.push_back(nEnd + nShift);
    };
    // Each of the other list's ends is moved by this list's byte size before its bytes are added:
    // with 9 bytes here, other ends {3, 5} become {12, 14}.
    shifted(m_nameEnds, other.m_nameEnds, m_names.size());
    m_names += other.m_names;
    shifted(m_codeEnds, other.m_codeEnds, m_codes.size());
    m_codes += other.m_codes;
    m_parents.reserve(m_parents.size() + other.m_parents.size());
    for (const int nParent : other.m_parents)
        m_parents.push_back(nParent + nParentShift);
}

void EntryTexts::squeeze()
{
    m_names.squeeze();
    m_codes.squeeze();
    m_nameEnds.shrink_to_fit();
    m_codeEnds.shrink_to_fit();
    m_parents.shrink_to_fit();
}

bool EntryTexts::operator==(const EntryTexts& other) const
{
    return m_bCodeIsName == other.m_bCodeIsName && m_nameEnds == other.m_nameEnds &&
           m_codeEnds == other.m_codeEnds && m_parents == other.m_parents &&
           m_names == other.m_names && m_codes == other.m_codes;
}

// Only the country list of a non-area table takes its code from its name; operators and postal
// codes come as plain strings.
CatalogueTable::CatalogueTable(bool bArea)
    : m_bArea(bArea), m_lists{EntryTexts(!bArea), EntryTexts(), EntryTexts()}
{
}

int CatalogueTable::entryCount() const
{
    return m_lists[Countries].size() + m_lists[States].size() + m_lists[Cities].size();
}

// A failure or a non-array answer returns an object rather than an array, so callers can tell it
// apart by isArray.
Json::Value CatalogueTable::parsedArray(const std::string& text)
{
    Json::Value value;
    if (text.empty() || !JsonRead::parse(text, value, false) || !value.isArray())
        return Json::Value(Json::objectValue);
    return value;
}

void CatalogueTable::add(const Json::Value& elements)
{
    // Every element counts, including those skipped below; elementCount reports this total.
    m_nElements += int(elements.size());
    for (const Json::Value& element : elements) {
        if (m_bArea) {
            if (element.isObject())
                addCountry(element);
        } else if (element.isString()) {
            QByteArray buffer;
            // A string element gets an empty code, as its name serves as code, and no parent.
            m_lists[Countries].append(std::string_view(), utf8Of(element, buffer), -1);
        }
    }
}

// Each state takes the row of the country just added as parent, each city the row of its state,
// both read as the list's size less one after the append; non-object states and cities are
// skipped. A country row is always added with one isp and one zip text, so those vectors stay
// indexed by country row.
void CatalogueTable::addCountry(const Json::Value& country)
{
    const auto addEntry = [](EntryTexts& list, const Json::Value& element, int nParent) {
        QByteArray code;
        QByteArray name;
        list.append(utf8Of(JsonRead::member(element, "code"), code),
                    utf8Of(JsonRead::member(element, "name"), name), nParent);
        return list.size() - 1;
    };
    const int nCountry = addEntry(m_lists[Countries], country, -1);
    m_countryIsps.push_back(compactArray(country, "isp_list"));
    m_countryZips.push_back(compactArray(country, "zip_list"));
    for (const Json::Value& state : arrayMember(country, "state_list")) {
        if (!state.isObject())
            continue;
        const int nState = addEntry(m_lists[States], state, nCountry);
        for (const Json::Value& city : arrayMember(state, "city_list"))
            if (city.isObject())
                addEntry(m_lists[Cities], city, nState);
    }
}

// Each list is shifted by the size of the list above before that list grows: with 2 countries and
// 5 states here, a later state of parent 0 becomes 2, and a later city of parent 1 becomes 6.
// Appending the upper lists first would shift by sizes that already include the later rows.
void CatalogueTable::append(const CatalogueTable& later)
{
    m_nElements += later.m_nElements;
    m_lists[Cities].append(later.m_lists[Cities], m_lists[States].size());
    m_lists[States].append(later.m_lists[States], m_lists[Countries].size());
    m_lists[Countries].append(later.m_lists[Countries], 0);
    m_countryIsps.insert(m_countryIsps.end(), later.m_countryIsps.begin(),
                         later.m_countryIsps.end());
    m_countryZips.insert(m_countryZips.end(), later.m_countryZips.begin(),
                         later.m_countryZips.end());
}

void CatalogueTable::squeeze()
{
    for (EntryTexts& list : m_lists)
        list.squeeze();
    m_countryIsps.shrink_to_fit();
    m_countryZips.shrink_to_fit();
}

bool CatalogueTable::operator==(const CatalogueTable& other) const
{
    return m_bArea == other.m_bArea && m_nElements == other.m_nElements &&
           std::equal(std::begin(m_lists), std::end(m_lists), std::begin(other.m_lists)) &&
           m_countryIsps == other.m_countryIsps && m_countryZips == other.m_countryZips;
}

// One empty table per run, all of the same kind.
TableRuns::TableRuns(bool bArea, std::size_t nRuns) : m_parts(nRuns, CatalogueTable(bArea)) {}

// Each run fills only its own part and the total is atomic, so runs with different numbers can add
// from separate threads at once.
int TableRuns::add(std::size_t nRun, const Json::Value& elements)
{
    CatalogueTable& part = m_parts[nRun];
    part.add(elements);
    return m_nEntries += part.entryCount();
}

// Needs at least one run. The first part is moved out and each later part replaced by an empty
// table once appended, releasing its memory while the join goes on; parts are taken in run order,
// so rows keep their file order.
CatalogueTable TableRuns::joined()
{
    CatalogueTable table = std::move(m_parts[0]);
    for (std::size_t i = 1; i < m_parts.size(); ++i) {
        table.append(m_parts[i]);
        m_parts[i] = CatalogueTable(table.isArea());
    }
    table.squeeze();
    return table;
}
