#pragma once

#include <json/json.h>

// The devices of a generated account, each made from its index alone, so that every run
// gives the same devices: serials "GEN-0000000" on, names, remarks (in the client's
// reversible encoding, as the service keeps them), exits, countries, device and proxy
// status, bound lines and operate objects varied by the index. Sign-in times are scattered
// over some weeks, no two alike, so that the devices of one range of indexes interleave with
// those of any other in a list sorted by sign-in time.
// Used by the stand-in service's --devices and by the group control benchmark; needs the
// client's Encryption.
namespace DeviceGenerator {

constexpr int kMaxDevices = 1000000;

// Device nIndex, 0 to kMaxDevices - 1.
Json::Value device(int nIndex);

// Devices nFirst to nFirst + nCount - 1 in index order, as a JSON array.
Json::Value devices(int nFirst, int nCount);

} // namespace DeviceGenerator
