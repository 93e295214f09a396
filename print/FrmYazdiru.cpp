#include "print/FrmYazdiru.h"

// Placeholder bodies; printing is being written.
QImage TFrmYazdir::Birlestir(const QImage &, const QImage &, bool, const QList<AlanResmi> &) { return {}; }
void TFrmYazdir::sayfayaCiz(QPagedPaintDevice &, const QImage &) {}
void TFrmYazdir::Yazdir(const QImage &) {}
void TFrmYazdir::PdfKaydet(const QImage &, const QString &) {}
