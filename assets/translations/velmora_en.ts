<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="tr_TR">
<context>
    <name>GeriAl</name>
    <message>
        <source>Alan çiz</source>
        <translation>Draw field</translation>
    </message>
    <message>
        <source>Alan yapıştır</source>
        <translation>Paste field</translation>
    </message>
    <message>
        <source>Alan taşı</source>
        <translation>Move field</translation>
    </message>
    <message>
        <source>Alan boyutlandır</source>
        <translation>Resize field</translation>
    </message>
    <message>
        <source>FMT satırı düzenle</source>
        <translation>Edit FMT line</translation>
    </message>
    <message>
        <source>Alan sil</source>
        <translation>Delete field</translation>
    </message>
</context>
<context>
    <name>Hakkinda</name>
    <message>
        <source>Hakkında</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Sürüm %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Optik okuyucu formlarının FMT dosyalarını hazırlar.</source>
        <translation>Designs the FMT files of optical mark reader forms.</translation>
    </message>
    <message>
        <source>Bu program özgür yazılımdır: GNU Genel Kamu Lisansı&apos;nın 3. sürümü
ya da (seçiminize göre) daha sonraki bir sürümü altında dağıtılır
(GPL-3.0-or-later). HİÇBİR GARANTİSİ YOKTUR.</source>
        <translation>This program is free software: you may share it under version 3 of
the GNU General Public License or (at your option) any later version
(GPL-3.0-or-later). IT COMES WITH NO WARRANTY.</translation>
    </message>
    <message>
        <source>Klavye kısayolları</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Bu pencere (her pencerede)</source>
        <translation>This window (in every window)</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Geri al</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Yinele</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Seçili alanı sil (tasarım penceresi)</source>
        <translation>Delete the selected field (design window)</translation>
    </message>
    <message>
        <source>Ctrl+fare tekerleği</source>
        <translation>Ctrl+mouse wheel</translation>
    </message>
    <message>
        <source>Yakınlaştır / uzaklaştır (tasarım penceresi)</source>
        <translation>Zoom in / out (design window)</translation>
    </message>
    <message>
        <source>Yakınlaştır, uzaklaştır (tasarım penceresi)</source>
        <translation>Zoom in, zoom out (design window)</translation>
    </message>
    <message>
        <source>Gerçek boyut, %100 (tasarım penceresi)</source>
        <translation>Actual size, 100% (design window)</translation>
    </message>
    <message>
        <source>Satır ekle (satır tablosu)</source>
        <translation>Insert a line (line table)</translation>
    </message>
    <message>
        <source>Satır sil (satır tablosu)</source>
        <translation>Delete the line (line table)</translation>
    </message>
    <message>
        <source>Bilgileri kaydet (satır tablosu)</source>
        <translation>Save the field summary (line table)</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Komut</name>
    <message>
        <source>Bellek yetersiz; işlem yarıda kaldı</source>
        <translation>Out of memory; the operation was not completed</translation>
    </message>
    <message>
        <source>Beklenmeyen bir hata oluştu</source>
        <translation>An unexpected error occurred</translation>
    </message>
</context>
<context>
    <name>SatirModeli</name>
    <message>
        <source>… ve %1 sorun daha</source>
        <translation>… and %1 more problems</translation>
    </message>
</context>
<context>
    <name>SorunPaneli</name>
    <message>
        <source>Sorunlar</source>
        <translation>Problems</translation>
    </message>
    <message>
        <source>Sorun yok.</source>
        <translation>No problems.</translation>
    </message>
    <message>
        <source>… ve %1 sorun daha</source>
        <translation>… and %1 more problems</translation>
    </message>
</context>
<context>
    <name>TFrmDesign</name>
    <message>
        <source>Form denetlenemedi</source>
        <translation>The form could not be checked</translation>
    </message>
    <message>
        <source>FMT Dizayn</source>
        <translation>FMT Design</translation>
    </message>
    <message>
        <source>Satır</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>Sütun</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>Yazdır</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>PDF Kaydet</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>Alan Sil</source>
        <translation>Delete Field</translation>
    </message>
    <message>
        <source>FMT Satırı Düzenle</source>
        <translation>Edit FMT Line</translation>
    </message>
    <message>
        <source>Hafızaya Kopyala</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Yeni Alan Ekle</source>
        <translation>Add New Field</translation>
    </message>
    <message>
        <source>Hafızadan Yapıştır</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Geri Al</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Yinele</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>(%1 Satır)
(%2 Sütun)</source>
        <translation>(%1 Rows)
(%2 Columns)</translation>
    </message>
    <message>
        <source>Önizleme</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Yakınlaştır</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Uzaklaştır</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Gerçek Boyut</source>
        <translation>Actual Size</translation>
    </message>
</context>
<context>
    <name>TFrmSatir</name>
    <message>
        <source>FMT Satırı Düzenleme</source>
        <translation>Edit FMT Line</translation>
    </message>
    <message>
        <source>Başlangıç Satırı:</source>
        <translation>First Row:</translation>
    </message>
    <message>
        <source>Bitiş Satırı:</source>
        <translation>Last Row:</translation>
    </message>
    <message>
        <source>Başlangıç Sütunu:</source>
        <translation>First Column:</translation>
    </message>
    <message>
        <source>Bitiş Sütunu:</source>
        <translation>Last Column:</translation>
    </message>
    <message>
        <source>Okuma Yönü:</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>Alan Adı:</source>
        <translation>Field Name:</translation>
    </message>
    <message>
        <source>Veri Düzeni:</source>
        <translation>Data Layout:</translation>
    </message>
    <message>
        <source>Okunacak Veri</source>
        <translation>Data to Read</translation>
    </message>
    <message>
        <source>Devam</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Hatalı Veri Seçimi Yaptınız
Girilecek Veri Uzunluğu:%1
Girilen Veri Uzunluğu:%2</source>
        <translation>The chosen data does not fit the field
Data length needed:%1
Data length given:%2</translation>
    </message>
</context>
<context>
    <name>TFrmYazdir</name>
    <message>
        <source>Sayfa çizilemedi: çıktı aygıtı açılmadı</source>
        <translation>The page could not be drawn: the output device did not open</translation>
    </message>
    <message>
        <source>Sayfa çizilemedi: çıktı aygıtı sayfayı almadı</source>
        <translation>The page could not be drawn: the output device did not take the page</translation>
    </message>
    <message>
        <source>Varsayılan yazıcı bulunamadı; sayfa yazdırılmadı. Bir yazıcı kurun ya da &quot;PDF Kaydet&quot; ile PDF dosyası oluşturun</source>
        <translation>No default printer was found; the page was not printed. Install a printer or make a PDF file with &quot;Save PDF&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; yazıcısı kullanılamıyor; sayfa yazdırılmadı</source>
        <translation>The printer &quot;%1&quot; cannot be used; the page was not printed</translation>
    </message>
    <message>
        <source>&quot;%1&quot; yazıcısına yazdırılamadı; sayfa yazdırılmadı. %2</source>
        <translation>Printing to &quot;%1&quot; failed; the page was not printed. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; yazıcısı sayfayı almadı; sayfa yazdırılmadı</source>
        <translation>The printer &quot;%1&quot; did not take the page; the page was not printed</translation>
    </message>
    <message>
        <source>Önizleme</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>TFrmilkSatir</name>
    <message>
        <source>FMT İlk Satır Ayarları</source>
        <translation>FMT First Line Settings</translation>
    </message>
    <message>
        <source>Form Adı:</source>
        <translation>Form Name:</translation>
    </message>
    <message>
        <source>Satır Sayısı:</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>Sütun Sayısı:</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>TM Çizgileri:</source>
        <translation>TM Lines:</translation>
    </message>
    <message>
        <source>Devam</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>VELMORA FORM TANIM  -  </source>
        <translation>VELMORA FORM DEFINITION  -  </translation>
    </message>
</context>
<context>
    <name>TMainFrm</name>
    <message>
        <source>FMT Dosyaları (*.fmt)</source>
        <translation>FMT Files (*.fmt)</translation>
    </message>
    <message>
        <source>TXT Dosyaları (*.txt)</source>
        <translation>TXT Files (*.txt)</translation>
    </message>
    <message>
        <source>FMT dosyaları (*.FMT)</source>
        <translation>FMT files (*.FMT)</translation>
    </message>
    <message>
        <source>Tüm Dosyalar (*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>Tasarım</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Yeni Form</source>
        <translation>New Form</translation>
    </message>
    <message>
        <source>Satır ekle</source>
        <translation>Insert line</translation>
    </message>
    <message>
        <source>Satır sil</source>
        <translation>Delete line</translation>
    </message>
    <message>
        <source>Satır taşı</source>
        <translation>Move line</translation>
    </message>
    <message>
        <source>Değişiklikler kaydedilsin mi?</source>
        <translation>Save the changes?</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Kaydetme</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Başlık düzenle</source>
        <translation>Edit header</translation>
    </message>
    <message>
        <source>Velmora FMT Hazırlama Programı</source>
        <translation>Velmora FMT Designer</translation>
    </message>
    <message>
        <source>FMT Aç</source>
        <translation>Open FMT</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Form Tasarla</source>
        <translation>Design Form</translation>
    </message>
    <message>
        <source>FMT AÇ</source>
        <translation>OPEN FMT</translation>
    </message>
    <message>
        <source>Form Adı:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>TM Yeri:</source>
        <translation>TM Side:</translation>
    </message>
    <message>
        <source>TM Sayısı:</source>
        <translation>TM Count:</translation>
    </message>
    <message>
        <source>Sütun Sayısı:</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>Satır Ekle</source>
        <translation>Insert Line</translation>
    </message>
    <message>
        <source>Satır Sil</source>
        <translation>Delete Line</translation>
    </message>
    <message>
        <source>Bilgileri Kaydet</source>
        <translation>Save Summary</translation>
    </message>
    <message>
        <source>Geri Al</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Yinele</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Alan Adı</source>
        <translation>Field Name</translation>
    </message>
    <message>
        <source>B Satır</source>
        <translation>From Row</translation>
    </message>
    <message>
        <source>S Satır</source>
        <translation>To Row</translation>
    </message>
    <message>
        <source>B Sütun</source>
        <translation>From Col</translation>
    </message>
    <message>
        <source>S Sütun</source>
        <translation>To Col</translation>
    </message>
    <message>
        <source>Dizilim</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Veri</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Başlangıç</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Uzunluk</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Başlık kaydedildiğinde değişir: &quot;%1&quot; yerine &quot;%2&quot; yazılır</source>
        <translation>The header changes when saved: &quot;%2&quot; is written instead of &quot;%1&quot;</translation>
    </message>
    <message>
        <source>… ve %1 sorun daha</source>
        <translation>… and %1 more problems</translation>
    </message>
    <message>
        <source>Formda okuyucunun yanlış okuyabileceği ya da kaydedilince değişecek yerler var. Yine de kaydedilsin mi?</source>
        <translation>The form has places the reader may misread or that will change when saved. Save anyway?</translation>
    </message>
    <message>
        <source>Yine de kaydet</source>
        <translation>Save Anyway</translation>
    </message>
</context>
</TS>
