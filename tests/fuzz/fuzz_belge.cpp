// libFuzzer entry: arbitrary bytes as an FMT file.

#include "tests/fuzz/FuzzHedefi.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *veri, std::size_t boyut)
{
    fmtBaytlariniSina(QByteArray(reinterpret_cast<const char *>(veri), qsizetype(boyut)));
    return 0;
}
