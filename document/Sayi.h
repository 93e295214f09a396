#pragma once

#include <QString>
#include <QStringView>

// Strict conversion for FMT lines and table cells: an optional sign followed by
// decimal digits, nothing else, within the range of int. Anything else throws
// FmtError("'<text>' is not a valid integer value"); a number out of range fails
// the same way instead of wrapping.
int StrToInt(QStringView metin);

// Lenient conversion for the dialogs' boxes: text that is not a valid integer
// counts as 0, without a message.
int sayiVeyaSifir(QStringView metin);

// The strict test without the exception.
bool tamSayiMi(QStringView metin, int *deger = nullptr);

// A number in decimal digits ("-" before a negative one), written into a
// buffer of its own without a formatting pattern or an allocation: opening a
// big file writes two per table row, the checks of a big form a great many.
class SayiMetni
{
public:
    // Inline: opening a big file calls it twice per row.
    explicit SayiMetni(long long sayi)
    {
        // Counted as a negative number so that the smallest one has no overflow.
        const bool eksi = sayi < 0;
        long long kalan = eksi ? sayi : -sayi;
        do {
            m_tampon[--m_bas] = char16_t(u'0' - kalan % 10);
            kalan /= 10;
        } while (kalan != 0);
        if (eksi)
            m_tampon[--m_bas] = u'-';
    }
    QStringView metin() const { return QStringView(m_tampon + m_bas, m_tampon + Boyut); }

private:
    static constexpr int Boyut = 20;  // the smallest long long: a sign and 19 digits
    char16_t m_tampon[Boyut];
    int m_bas = Boyut;
};
