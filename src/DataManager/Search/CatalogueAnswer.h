#pragma once

#include "DataManager/Search/CatalogueFile.h"
#include "PublicModule/HttpCurl/httpBase/HTTPEvent_KX.h"

#include <string>

// Reads the service's answer of a catalogue list (an answer whose "data" is the list) as
// WebInterface::ReadServiceAnswer reads an answer, but lays the list out as its cache file's
// text while it reads it, run by run, never holding it as one tree. The record gets the
// answer without its list in m_jsValue, the text in m_strValue, the number of the list's
// elements in m_nParam3 (-1 when "data" is no array) and its entries in m_pCatalogue. An
// answer that could not be saved (its text longer than a cache file may hold,
// CatalogueFile::kMaxTextBytes), or holds more than a list may (CatalogueFile::kMaxEntries,
// kMaxElementValues), or more than 1 MiB around its list (read whole), fails as an answer
// over its size bound fails (CURLE_FILESIZE_EXCEEDED, not asked for again), before anything
// is made of it; the file saved before is kept.
namespace CatalogueAnswer {

// The answer of the list saved as the file of `level`, plain or static. While that file is
// there the list only renews it, beside the catalogue read back from it, and is parsed with
// fewer values at once (CatalogueFile::kMaxValuesBesideCatalogue); a first one is parsed on
// every thread, as the screens wait for it.
bool read(const std::string& strBody, const std::string& strUrl, HTTPEvent_KX* pRecord,
          CatalogueFile::Level level, bool bStatic);

// The same as the answer reader of a request.
template <CatalogueFile::Level level, bool bStatic>
bool readList(const std::string& strBody, const std::string& strUrl, HTTPEvent_KX* pRecord)
{
    return read(strBody, strUrl, pRecord, level, bStatic);
}

} // namespace CatalogueAnswer
