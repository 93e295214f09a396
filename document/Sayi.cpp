/*
 * Turns text into an int under one rule: tamSayiMi does the parsing, StrToInt turns its refusal
 * into an FmtError and sayiVeyaSifir turns it into 0.
 */
#include "document/Sayi.h"

#include "document/FmtError.h"

#include <limits>

bool tamSayiMi(QStringView metin, int *deger)
{
    int i = 0;
    const int n = int(metin.size());
    bool eksi = false;
    if (i < n && (metin[i] == u'+' || metin[i] == u'-')) {
        eksi = metin[i] == u'-';
        ++i;
    }
    // Empty text and a lone sign stop here; the loop would otherwise leave them as 0.
    if (i >= n)
        return false;
    // Accumulate as a negative number so that INT_MIN fits too.
    long long toplam = 0;
    for (; i < n; ++i) {
        const char16_t c = metin[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        toplam = toplam * 10 + (c - u'0');
        // 2147483648 may pass, since with a minus sign it is INT_MIN. Checking at each digit keeps
        // a long text from overflowing the sum.
        if (toplam > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    if (eksi)
        toplam = -toplam;
    if (toplam > std::numeric_limits<int>::max() || toplam < std::numeric_limits<int>::min())
        return false;
    if (deger)
        *deger = static_cast<int>(toplam);
    return true;
}

int StrToInt(QStringView metin)
{
    int deger = 0;
    if (!tamSayiMi(metin, &deger))
        throw FmtError(QStringLiteral("'%1' is not a valid integer value").arg(metin));
    return deger;
}

int sayiVeyaSifir(QStringView metin)
{
    int deger = 0;
    return tamSayiMi(metin, &deger) ? deger : 0;
}
