// libFuzzer entry: arbitrary bytes as the notes file of a fixed form.

#include "tests/fuzz/FuzzHedefi.h"
#include "tests/fuzz/GuiUygulamasi.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    guiUygulamasiKur();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *veri, std::size_t boyut)
{
    notBaytlariniSina(QByteArray(reinterpret_cast<const char *>(veri), qsizetype(boyut)));
    return 0;
}
