#pragma once

#include "design/TasarimVerisi.h"
#include "document/FmtDocument.h"

#include <QWidget>

class TFrmYazdir;

// The main window: holds the FMT document for the whole run.
class TMainFrm : public QWidget
{
    Q_OBJECT

public:
    explicit TMainFrm(TFrmYazdir *yazdir = nullptr, QWidget *parent = nullptr);

    // The design command: opens the design of the current document.
    void Button1Click();

    FmtDocument belge;
    FormAyarlari ayar;
    TasarimVerisi veri;
    QString Edit1;
    TFrmYazdir *FrmYazdir = nullptr;
};
