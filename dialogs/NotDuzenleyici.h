#pragma once

#include "document/SayfaNotlari.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

// The notes of one field: its caption (text, shown or not, above or left of
// the field), and the question numbers of a horizontal field or the write-in
// boxes of a vertical one. The dialog hands the edited value back; the
// opener makes it one undo step.
class AlanNotuDuzenleyici : public QDialog
{
    Q_OBJECT

public:
    // `alanAdi` is the field's name, the caption a field shows by default;
    // `dikey` whether the field runs down its columns.
    AlanNotuDuzenleyici(const AlanNotu &not_, const QString &alanAdi, bool dikey, QWidget *parent = nullptr);

    // The notes as the dialog holds them. A caption left as the field's name
    // keeps following the name; choosing another side puts a caption the user
    // had moved back beside its field.
    AlanNotu deger() const;

    QLineEdit *baslikKutusu = nullptr;
    QCheckBox *baslikGoster = nullptr;
    QComboBox *yerSecimi = nullptr;        // 0 above, 1 left
    QCheckBox *soruNumaralari = nullptr;   // horizontal fields only
    QSpinBox *ilkSoru = nullptr;
    QCheckBox *yazmaKutulari = nullptr;    // vertical fields only

private:
    AlanNotu m_ilk;
    QString m_alanAdi;
    bool m_dikey = false;
};

// A free text block: its text, size in points, bold and alignment.
class MetinBloguDuzenleyici : public QDialog
{
    Q_OBJECT

public:
    explicit MetinBloguDuzenleyici(const MetinBlogu &blok, QWidget *parent = nullptr);

    MetinBlogu deger() const;

    QPlainTextEdit *metinKutusu = nullptr;
    QDoubleSpinBox *punto = nullptr;
    QCheckBox *kalin = nullptr;
    QComboBox *hizaSecimi = nullptr;   // 0 left, 1 centre, 2 right

private:
    MetinBlogu m_ilk;
};
