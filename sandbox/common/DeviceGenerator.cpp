/*
 * Builds each generated device as a JSON object from its index alone, with every field chosen by a
 * remainder of that index, so the same index always yields the same device. device() fills one
 * object and devices() appends device(i) for a run of indexes. Line fields (exit address, region
 * codes, line serial, session) are filled only for bound devices and left empty for the others.
 */
#include "DeviceGenerator.h"

#include "PublicModule/HttpCurl/features/Encryption.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace DeviceGenerator {
namespace {

// A prime above kMaxDevices: i -> i * kStride mod kPrime visits each residue once, so the
// sign-in times are distinct and scattered.
constexpr std::int64_t kPrime = 1000003;
constexpr std::int64_t kStride = 7919;
constexpr std::int64_t kNewestLogin = 1767225600;
constexpr std::int64_t kLoginStep = 3;

const char* const kModels[] = {"Pixel", "Galaxy", "Moto", "Redmi", "Xperia", "Nokia", "iPhone"};
const char* const kCountries[] = {"US", "BR", "FR", "DE", "GB", "JP",
                                  "IN", "CA", "MX", "ES", "IT", "AU"};

// The index is wrapped with % N, so any non-negative index picks an entry. For countries the
// caller passes nIndex * 7, and since 7 shares no factor with 12, twelve consecutive devices take
// all twelve countries: index 1 gives 7, which is "CA".
template <typename T, std::size_t N> const T& pick(const T (&items)[N], int nIndex)
{
    return items[static_cast<std::size_t>(nIndex) % N];
}

// Zero-pads nNumber to nWidth digits after the prefix, e.g. ("SN", 5, 4) gives "SN0005"; the
// 32-byte buffer bounds the result.
std::string padded(const char* szPrefix, int nNumber, int nWidth)
{
    char text[32];
    std::snprintf(text, sizeof text, "%s%0*d", szPrefix, nWidth, nNumber);
    return text;
}

// Every third device has no line bound; a bound one serves from SN0001 to SN0120.
bool isBound(int nIndex)
{
    return nIndex % 3 != 2;
}

// A whole operate object, a partial one, text that is no JSON, or none.
std::string operate(int nIndex, const char* szCountry)
{
    switch (nIndex % 4) {
    case 0:
        return std::string("{\"meal_type\":1,\"combo_country\":\"") + szCountry +
               "\",\"combo_state\":\"\",\"combo_city\":\"\",\"combo_isp\":\"\",\"combo_zip\":\"\","
               "\"edit_ip\":\"\",\"enable_different\":0}";
    case 1:
        return "{\"meal_type\":3}";
    case 2:
        return "not json";
    default:
        return "";
    }
}

} // namespace

Json::Value device(int nIndex)
{
    const char* szCountry = pick(kCountries, nIndex * 7);
    const bool bBound = isBound(nIndex);
    Json::Value device(Json::objectValue);
    device["device_sn"] = padded("GEN-", nIndex, 7);
    device["name"] = std::string(pick(kModels, nIndex)) + " " + std::to_string(nIndex);
    device["remark"] = nIndex % 5 == 0 ? Encryption::GetInstance()->encode(
                                             "Desk " + std::to_string(nIndex / 5) + " – shelf")
                                       : std::string();
    device["out_ip"] = bBound ? "10." + std::to_string(nIndex / 65536 % 256) + "." +
                                    std::to_string(nIndex / 256 % 256) + "." +
                                    std::to_string(nIndex % 256)
                              : std::string();
    device["country_code"] = szCountry;
    device["st_code"] = bBound ? std::string(szCountry) + "-1" : std::string();
    device["city_code"] = bBound ? std::string(szCountry) + "-1-1" : std::string();
    device["isp_code"] = bBound ? "isp" + std::to_string(nIndex % 20) : std::string();
    // Always five digits, from 10000 to 99999.
    device["zip_code"] = bBound ? std::to_string(10000 + nIndex % 90000) : std::string();
    device["continent"] = bBound ? "NA" : "";
    device["server_ip"] = bBound ? "127.0.0.1" : "";
    device["ip_sn"] = bBound ? padded("SN", nIndex % 120 + 1, 4) : std::string();
    device["session_id"] = bBound ? "s-" + std::to_string(nIndex) : std::string();
    // Offline exactly for indexes divisible by 4, which are also the ones that get the whole
    // operate object.
    device["online_status"] = nIndex % 4 != 0 ? 1 : 0;
    device["proxy_status"] = bBound && nIndex % 2 == 0 ? 1 : 0;
    // Index 0 sits 7919 * 3 = 23757 below kNewestLogin and index 1 sits 15838 * 3 below it. nIndex
    // + 1 stays below kPrime, so the residue is never zero and no two devices in range share a
    // time.
    device["last_login_time"] = static_cast<Json::Int64>(
        kNewestLogin - (std::int64_t(nIndex + 1) * kStride % kPrime) * kLoginStep);
    device["pc_extra"] = operate(nIndex, szCountry);
    return device;
}

// An nCount of zero or less gives an empty array.
Json::Value devices(int nFirst, int nCount)
{
    Json::Value list(Json::arrayValue);
    for (int i = nFirst; i < nFirst + nCount; ++i)
        list.append(device(i));
    return list;
}

} // namespace DeviceGenerator
