// libFuzzer harness: the run reader must read every text as a whole parse does. Built with
// runs of a few bytes, so that short texts are cut at most of their top-level commas. The
// first byte picks the comment setting, the nesting level (1, as the catalogue files are
// read, or 2, as an answer's list is) and the bound of values an element may hold (which
// also bounds the values parsed at once); the rest is the array's text after its '['.
#include "RunsAgainstWhole.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const int nLevel = data[0] & 4 ? 2 : 1;
    const std::string text = RunsAgainstWhole::asFound(
        "[" + std::string(reinterpret_cast<const char*>(data + 1), size - 1), nLevel);
    // A text shorter than two runs is read as one, whole, without the bound.
    const bool bBounded = !(data[0] & 2) && text.size() >= 2 * QEL_FUZZ_RUN_BYTES;
    if (!RunsAgainstWhole::agree(text, nLevel, data[0] & 1, bBounded ? data[0] >> 3 : SIZE_MAX))
        std::abort();
    return 0;
}
