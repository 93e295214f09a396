#pragma once

#include "document/FmtSatiri.h"

#include <QList>
#include <QString>

// Form settings shared by the design window and its dialogs: the number of
// timing-mark rows of the form and the side of its strip. The application owns
// the one instance; the windows get a reference.
struct FormAyarlari
{
    int TMSayi = 0;
    bool TMSolda = false;
};

// The line records of one design and the area counter. Line 0 column 0 holds
// the header text; line n the field of area n. The table grows as numbers are
// handed out: there is no fixed limit and nothing is written past an end.
class TasarimVerisi
{
public:
    void bosalt()
    {
        FmtSatirlari.clear();
        AlanSayisi = 0;
    }

    FmtSatiri &satir(int n)
    {
        if (n < 0)
            n = 0;
        if (FmtSatirlari.size() <= n)
            FmtSatirlari.resize(n + 1);
        return FmtSatirlari[n];
    }

    // Line n to read: an empty record past the end, nothing grown.
    const FmtSatiri &satir(int n) const
    {
        static const FmtSatiri bos;
        return n >= 0 && n < FmtSatirlari.size() ? FmtSatirlari[n] : bos;
    }

    // A line whose start row is not empty (a live field).
    bool canli(int n) const
    {
        return n > 0 && n < FmtSatirlari.size() && !FmtSatirlari[n][FsBasSatir].isEmpty();
    }

    QString &baslik() { return satir(0)[0]; }

    QList<FmtSatiri> FmtSatirlari;
    int AlanSayisi = 0;
};

// The six values the area builder reads from the field line dialog (or that the
// loader sets without showing it).
struct AlanDegerleri
{
    int duzen = 0;        // 0 = "DİKEY" (vertical), any other = horizontal
    QString basSat, bitSat, basSut, bitSut;
    QString veri;
};
