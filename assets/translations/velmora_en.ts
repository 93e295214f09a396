<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="tr_TR">
<context>
    <name>DosyaSozcugu</name>
    <message>
        <source>SOLDA</source>
        <translation>LEFT</translation>
    </message>
    <message>
        <source>SAĞDA</source>
        <translation>RIGHT</translation>
    </message>
    <message>
        <source>DİKEY</source>
        <translation>VERTICAL</translation>
    </message>
    <message>
        <source>YATAY</source>
        <translation>HORIZONTAL</translation>
    </message>
</context>
<context>
    <name>Denetim</name>
    <message>
        <source>satır boş</source>
        <translation>the line is empty</translation>
    </message>
    <message>
        <source>başlangıç satırı</source>
        <translation>start row</translation>
    </message>
    <message>
        <source>bitiş satırı</source>
        <translation>end row</translation>
    </message>
    <message>
        <source>başlangıç sütunu</source>
        <translation>start column</translation>
    </message>
    <message>
        <source>bitiş sütunu</source>
        <translation>end column</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; iki basamaklı bir sayı değil</source>
        <translation>the %1 &quot;%2&quot; is not a two-digit number</translation>
    </message>
    <message>
        <source>dizilim harfi &quot;%1&quot; (D ya da Y olmalı)</source>
        <translation>the layout letter &quot;%1&quot; (must be D or Y)</translation>
    </message>
    <message>
        <source>veriyi addan ayıran &quot;=X=[&quot; ve adı kapatan &quot;]&quot; yok</source>
        <translation>there is no &quot;=X=[&quot; between the data and the name, or no &quot;]&quot; closing the name</translation>
    </message>
    <message>
        <source>Adı olmayan alan</source>
        <translation>A field without a name</translation>
    </message>
    <message>
        <source>&quot;%1&quot; alanı</source>
        <translation>Field &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1. satırdaki adı olmayan alanla</source>
        <translation>the field without a name on line %1</translation>
    </message>
    <message>
        <source>%1. satırdaki &quot;%2&quot; alanıyla</source>
        <translation>field &quot;%2&quot; on line %1</translation>
    </message>
    <message>
        <source>Başlıktaki TM sayısı &quot;%1&quot; geçerli değil: 01 ile %2 arasında iki basamaklı bir sayı olmalı</source>
        <translation>The TM count &quot;%1&quot; in the header is not valid: it must be a two-digit number from 01 to %2</translation>
    </message>
    <message>
        <source>Başlıktaki sütun sayısı &quot;%1&quot; geçerli değil: 01 ile %2 arasında iki basamaklı bir sayı olmalı</source>
        <translation>The column count &quot;%1&quot; in the header is not valid: it must be a two-digit number from 01 to %2</translation>
    </message>
    <message>
        <source>%1 FMT biçiminde okunamıyor: %2</source>
        <translation>%1 cannot be read in the FMT format: %2</translation>
    </message>
    <message>
        <source>Bu alan satırı</source>
        <translation>This field line</translation>
    </message>
    <message>
        <source>%1 %2 satırının dışına taşıyor (alanın satırları: %3)</source>
        <translation>%1 reaches past the %2 rows (the field&apos;s rows: %3)</translation>
    </message>
    <message>
        <source>formun %1 TM</source>
        <translation>form&apos;s %1 TM</translation>
    </message>
    <message>
        <source>sayfanın %1 kabarcık</source>
        <translation>sheet&apos;s %1 bubble</translation>
    </message>
    <message>
        <source>%1 sayfanın %2 sütununun dışına taşıyor (alanın sütunları: %3)</source>
        <translation>%1 reaches past the sheet&apos;s %2 columns (the field&apos;s columns: %3)</translation>
    </message>
    <message>
        <source>%1 formun %2 sütununun dışına taşıyor (alanın sütunları: %3)</source>
        <translation>%1 reaches past the form&apos;s %2 columns (the field&apos;s columns: %3)</translation>
    </message>
    <message>
        <source>%1 %2 dizilimli ve %3 %4 ama verisi %5 karakter</source>
        <translation>%1 is laid out %2 and spans %3 %4, but its data has %5 characters</translation>
    </message>
    <message>
        <source>DİKEY</source>
        <translation>VERTICAL</translation>
    </message>
    <message>
        <source>YATAY</source>
        <translation>HORIZONTAL</translation>
    </message>
    <message>
        <source>satırlık</source>
        <translation>rows</translation>
    </message>
    <message>
        <source>sütunluk</source>
        <translation>columns</translation>
    </message>
    <message>
        <source>verisinde FMT satırını bozan %1 var</source>
        <translation>contains %1, which breaks the FMT line</translation>
    </message>
    <message>
        <source>verisi &quot;X&quot; ile bitiyor</source>
        <translation>ends in &quot;X&quot;</translation>
    </message>
    <message>
        <source>Adı olmayan alanın</source>
        <translation>The data of the field without a name</translation>
    </message>
    <message>
        <source>&quot;%1&quot; alanının</source>
        <translation>The data of field &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 %2; satır geri okunurken veri ile ad yanlış ayrılır</source>
        <translation>%1 %2; the data and the name are split wrongly when the line is read back</translation>
    </message>
    <message>
        <source>&quot;%1&quot; alanının adında FMT satırını bozan %2 var; satır geri okunurken ad yanlış ayrılır</source>
        <translation>The name of field &quot;%1&quot; contains %2, which breaks the FMT line; the name is split wrongly when the line is read back</translation>
    </message>
    <message>
        <source>%1. satırdaki alanın adı yok</source>
        <translation>The field on line %1 has no name</translation>
    </message>
    <message>
        <source>%1, %2 aynı kabarcıkları kullanıyor (ortak kabarcıklar: satır %3, sütun %4)</source>
        <translation>%1 and %2 use the same bubbles (shared bubbles: row %3, column %4)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; adı %2. satırdaki alanda da var; okunan sonuçta iki alan aynı adı taşır</source>
        <translation>The name &quot;%1&quot; is also used by the field on line %2; two fields carry the same name in the reader&apos;s output</translation>
    </message>
    <message>
        <source>%1 açılırken okunamıyor (%2): dosya açıldığında bu satırda hata verilir ve uzunluğu hesaplanamaz</source>
        <translation>%1 cannot be read when the file is opened (%2): opening the file reports an error at this line, and its length cannot be worked out</translation>
    </message>
    <message>
        <source>Bu satır</source>
        <translation>This line</translation>
    </message>
    <message>
        <source>Kaydedildiğinde %1 alan satırının hepsi kaybolur: ilk alan satırının başlangıç satırı boş</source>
        <translation>A save loses all %1 field lines: the first field line&apos;s start row is empty</translation>
    </message>
    <message>
        <source>%1 kaydedildiğinde değişir: &quot;%2&quot; yerine &quot;%3&quot; yazılır</source>
        <translation>%1 changes when saved: &quot;%3&quot; is written instead of &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Form boş: başlık satırı yok</source>
        <translation>The form is empty: there is no header line</translation>
    </message>
    <message>
        <source>%1 Windows-1254 (Türkçe) kod sayfasında olmayan %2 var; dosya bu karakterlerle yazılamaz</source>
        <translation>%1 there are %2, which the Windows-1254 (Turkish) code page lacks; the file cannot be written with these characters</translation>
    </message>
    <message>
        <source>Başlıkta</source>
        <translation>In the header</translation>
    </message>
    <message>
        <source>Bu satırda</source>
        <translation>On this line</translation>
    </message>
    <message>
        <source>&quot;%1&quot; alanının satırında</source>
        <translation>On the line of field &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Başlık kaydedildiğinde değişir: &quot;%1&quot; yerine &quot;%2&quot; yazılır</source>
        <translation>The header changes when saved: &quot;%2&quot; is written instead of &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Form denetlenemedi: %1</source>
        <translation>The form could not be checked: %1</translation>
    </message>
    <message>
        <source>Form denetlenemedi</source>
        <translation>The form could not be checked</translation>
    </message>
    <message>
        <source>sayfada %1; dosyada %2</source>
        <translation>on the sheet %1; in the file %2</translation>
    </message>
    <message>
        <source>%1, %2 aynı kabarcıkları kullanıyor (ortak kabarcıklar: sayfada satır %3, sütun %4; dosyada satır %5, sütun %4)</source>
        <translation>%1 uses the same bubbles as %2 (shared bubbles: on the sheet row %3, column %4; in the file row %5, column %4)</translation>
    </message>
</context>
<context>
    <name>FmtDosyasi</name>
    <message>
        <source>Bu bir klasör; yalnız düz dosyalar açılır</source>
        <translation>This is a folder; only regular files are opened</translation>
    </message>
    <message>
        <source>Bu bir adlandırılmış boru (FIFO), düz dosya değil; beklememek için okunmadı</source>
        <translation>This is a named pipe (FIFO), not a regular file; it was not read, so as not to wait</translation>
    </message>
    <message>
        <source>Bu bir aygıt, düz dosya değil; okunmadı</source>
        <translation>This is a device, not a regular file; it was not read</translation>
    </message>
    <message>
        <source>Bu bir soket, düz dosya değil; okunmadı</source>
        <translation>This is a socket, not a regular file; it was not read</translation>
    </message>
    <message>
        <source>Bu düz bir dosya değil; okunmadı</source>
        <translation>This is not a regular file; it was not read</translation>
    </message>
    <message>
        <source>&quot;%1&quot; karakteri (U+%2, %3. satır) Windows-1254 (Türkçe) kod sayfasında yok; dosya yazılmadı. Bu karakteri silin ya da değiştirin</source>
        <translation>The character &quot;%1&quot; (U+%2, line %3) is not in the Windows-1254 (Turkish) code page; the file was not written. Delete or replace this character</translation>
    </message>
    <message>
        <source>Satır %1 Türkçe Windows-1254 kod sayfasına çevrilemedi; dosya yazılmadı</source>
        <translation>Line %1 could not be converted to the Turkish Windows-1254 code page; the file was not written</translation>
    </message>
    <message>
        <source>Dosya boyutu sınırı aşıldı (ulimit -f)</source>
        <translation>The file size limit was exceeded (ulimit -f)</translation>
    </message>
    <message>
        <source>Diskte yer kalmadı</source>
        <translation>No space left on the disk</translation>
    </message>
    <message>
        <source>Dosyanın tamamı yazılamadı</source>
        <translation>The file could not be written completely</translation>
    </message>
    <message>
        <source>; disk dolu olabilir</source>
        <translation>; the disk may be full</translation>
    </message>
    <message>
        <source>: %1 baytın yalnızca %2 baytı yazılabildi; dosya kaydedilmedi</source>
        <translation>: only %2 of %1 bytes could be written; the file was not saved</translation>
    </message>
    <message>
        <source>%1. satırın içinde bir satır sonu var; dosya yazılmadı. Alan adlarından ve başlık kutularından satır sonlarını silin</source>
        <translation>Line %1 holds a line break; the file was not written. Remove line breaks from the field names and the header boxes</translation>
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
    <name>KomutSatiri</name>
    <message>
        <source>Kullanım: velmora-fmt [FORM.fmt]
          velmora-fmt check FORM.fmt...
          velmora-fmt summary FORM.fmt [-o ÇIKTI]
          velmora-fmt render FORM.fmt -o ÇIKTI.pdf|ÇIKTI.png [--dpi N] [--answer-sheet]
          velmora-fmt read FORM.fmt TARAMA... -o ÇIKTI.txt [--csv ÇIKTI.csv] [--blank C] [--multi C]
          velmora-fmt split FORM.fmt OKUYUCU_ÇIKTISI.txt -o ÇIKTI.csv|ÇIKTI.xlsx

Velmora FMT optik okuyucu formlarının FMT dosyalarını tasarlar. Bir dosya adıyla
başlatıldığında o dosyayı penceresinde açar. Aşağıdaki komutlar pencere açmadan,
ekran olmadan çalışır:

  check     formları denetler; her sorunu &quot;DOSYA:SATIR: ileti&quot; olarak yazar
            (SATIR dosyanın satırı; iletilerdeki satır ve sütun numaraları
            dosyadaki, okuyucunun numaralarıdır: şerit soldaysa satırlar
            alttan sayılır, sütunlar hep şeritten)
  summary   alan özeti dosyasını ana pencerenin &quot;Bilgileri Kaydet&quot; komutuyla
            aynı baytlarla yazar; -o verilmezse standart çıktıya
  render    formun basılı sayfasını &quot;PDF Kaydet&quot; ile aynı PDF ya da A4 sayfanın
            PNG resmi olarak çizer (beyaz zemin, öntanımlı 300 dpi); --answer-sheet
            ile yerleşim provası yerine öğrencilerin dolduracağı cevap kâğıdını çizer
  read      doldurulmuş sayfaların taramalarını (PNG, JPEG, TIFF, PDF) formla
            okur; her sayfa için okuyucunun kaydını bir satır olarak yazar
  split     okuyucunun çıktı dosyasını alan adlarıyla sütunlara böler

Seçenekler:
  -h, --help             bu yardımı gösterir
  -v, --version          sürümü gösterir
  -o, --output &lt;DOSYA&gt;   summary, render, read ve split için çıktı dosyası
  --dpi &lt;N&gt;              render için PNG çözünürlüğü, 50 ile 600 arası
  --answer-sheet         render: cevap kâğıdı (beyaz sayfa, zamanlama işaretleri,
                         alanların kabarcıkları, başlıklar, soru numaraları, metinler)
  --csv &lt;DOSYA&gt;          read: kayıtlar alanlara bölünmüş olarak CSV&apos;ye de
  --blank &lt;C&gt;            read: işaretsiz konumun karakteri (öntanımlı boşluk)
  --multi &lt;C&gt;            read: birden çok işaretli konumun karakteri (öntanımlı *)
  --lang &lt;tr|en&gt;         arayüzün dili (öntanımlı: Türkçe; ortam İngilizce
                         istiyorsa İngilizce)

Adı &quot;-&quot; ile başlayan bir dosya &quot;--&quot; ardından verilir: velmora-fmt -- -form.fmt

Çıkış kodları: 0 sorun yok, 1 denetimde sorun bulundu ya da bir sayfa okunamadı,
2 kullanım ya da dosya hatası.
</source>
        <translation>Usage: velmora-fmt [FORM.fmt]
       velmora-fmt check FORM.fmt...
       velmora-fmt summary FORM.fmt [-o OUTPUT]
       velmora-fmt render FORM.fmt -o OUTPUT.pdf|OUTPUT.png [--dpi N] [--answer-sheet]
       velmora-fmt read FORM.fmt SCAN... -o OUTPUT.txt [--csv OUTPUT.csv] [--blank C] [--multi C]
       velmora-fmt split FORM.fmt READER_OUTPUT.txt -o OUTPUT.csv|OUTPUT.xlsx

Velmora FMT designs the FMT files of optical mark reader forms. Started with a
file name, it opens that file in its window. The commands below run without a
window and without a display:

  check     checks the forms; writes every problem as &quot;FILE:LINE: message&quot;
            (LINE is the file&apos;s line; the row and column numbers in the
            messages are the file&apos;s, the reader&apos;s: with the strip on the
            left rows count from the bottom, columns always from the strip)
  summary   writes the field summary file with the same bytes as the main
            window&apos;s &quot;Bilgileri Kaydet&quot;; to standard output without -o
  render    draws the form&apos;s printed sheet as the same PDF as &quot;PDF Kaydet&quot;, or
            as a PNG picture of the A4 page (white background, 300 dpi unless told);
            with --answer-sheet the answer sheet students fill instead of the
            layout proof
  read      reads scans of filled sheets (PNG, JPEG, TIFF, PDF) with the form;
            writes the reader&apos;s record of every page as one line
  split     splits the reader&apos;s output file into columns named by the fields

Options:
  -h, --help             shows this help
  -v, --version          shows the version
  -o, --output &lt;FILE&gt;    the output file of summary, render, read and split
  --dpi &lt;N&gt;              the PNG resolution of render, from 50 to 600
  --answer-sheet         render: the answer sheet (white page, timing marks, the
                         fields&apos; bubbles, captions, question numbers, texts)
  --csv &lt;FILE&gt;           read: the records split into fields as CSV too
  --blank &lt;C&gt;            read: the character of an unmarked position (default space)
  --multi &lt;C&gt;            read: the character of a position with several marks (default *)
  --lang &lt;tr|en&gt;         the language of the interface (default: Turkish;
                         English when the environment asks for English)

A file whose name starts with &quot;-&quot; is given after &quot;--&quot;: velmora-fmt -- -form.fmt

Exit codes: 0 no problems, 1 the check found problems or a sheet was not read,
2 usage or file error.
</translation>
    </message>
    <message>
        <source>Yardım için: velmora-fmt --help</source>
        <translation>For help: velmora-fmt --help</translation>
    </message>
    <message>
        <source>--dpi yalnız render komutuyla kullanılır</source>
        <translation>--dpi is used with the render command only</translation>
    </message>
    <message>
        <source>-o yalnız summary, render, read ve split komutlarıyla kullanılır</source>
        <translation>-o is used with the summary, render, read and split commands only</translation>
    </message>
    <message>
        <source>check sorunları standart çıktıya yazar; -o almaz</source>
        <translation>check writes the problems to standard output; it takes no -o</translation>
    </message>
    <message>
        <source>check: denetlenecek en az bir FMT dosyası verin</source>
        <translation>check: give at least one FMT file to check</translation>
    </message>
    <message>
        <source>summary: tek bir FMT dosyası verin</source>
        <translation>summary: give exactly one FMT file</translation>
    </message>
    <message>
        <source>summary: -o için bir dosya adı verin</source>
        <translation>summary: give a file name for -o</translation>
    </message>
    <message>
        <source>render: tek bir FMT dosyası ve -o ile bir .pdf ya da .png dosyası verin</source>
        <translation>render: give exactly one FMT file and, with -o, a .pdf or .png file</translation>
    </message>
    <message>
        <source>render: çıktı dosyasının uzantısı .pdf ya da .png olmalı: &quot;%1&quot;</source>
        <translation>render: the output file must end in .pdf or .png: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>render: --dpi %1 ile %2 arasında bir tamsayı olmalı</source>
        <translation>render: --dpi must be a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>render: --dpi yalnız PNG çıktısı için verilir; PDF sayfası vektördür</source>
        <translation>render: --dpi is given for PNG output only; the PDF page is vector graphics</translation>
    </message>
    <message>
        <source>--answer-sheet yalnız render komutuyla kullanılır</source>
        <translation>--answer-sheet is used only with the render command</translation>
    </message>
</context>
<context>
    <name>SatirModeli</name>
    <message>
        <source>… ve %1 sorun daha</source>
        <translation>… and %1 more problems</translation>
    </message>
    <message>
        <source>Dosyadaki (okuyucunun) satır numarası: şerit soldaysa satırlar alttan sayılır, sayfada yazan numaralar üstten sayılır</source>
        <translation>The row number in the file (the reader's): with the strip on the left rows count from the bottom, while the numbers printed on the sheet count from the top</translation>
    </message>
    <message>
        <source>Dosyadaki (okuyucunun) sütun numarası, şeritten sayılır</source>
        <translation>The column number in the file (the reader's), counted from the strip</translation>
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
    <message>
        <source>Tarama ile Dene</source>
        <translation>Try with Scans</translation>
    </message>
    <message>
        <source>Form denetlenemedi</source>
        <translation>The form could not be checked</translation>
    </message>
    <message>
        <source>Cevap kâğıdı</source>
        <translation>Answer sheet</translation>
    </message>
    <message>
        <source>Yazdır, PDF Kaydet ve Önizleme yerleşim provası yerine öğrencilerin dolduracağı cevap kâğıdını çizer: beyaz sayfa, zamanlama işaretleri, alanların kabarcıkları, başlıklar, soru numaraları ve metinler</source>
        <translation>Print, Save PDF and Preview draw the answer sheet students fill instead of the layout proof: a white page, the timing marks, the fields&apos; bubbles, captions, question numbers and texts</translation>
    </message>
    <message>
        <source>Soru Bloğu Ekle...</source>
        <translation>Add Question Block...</translation>
    </message>
    <message>
        <source>Soru bloğu ekle</source>
        <translation>Add question block</translation>
    </message>
    <message>
        <source>%1 kesildi</source>
        <translation>%1 cut</translation>
    </message>
    <message>
        <source>%1 kopyalandı</source>
        <translation>%1 copied</translation>
    </message>
    <message>
        <source>%1 yapıştırıldı: satır %2-%3, sütun %4-%5</source>
        <translation>%1 pasted: rows %2-%3, columns %4-%5</translation>
    </message>
    <message>
        <source>%1 çoğaltıldı: satır %2-%3, sütun %4-%5</source>
        <translation>%1 duplicated: rows %2-%3, columns %4-%5</translation>
    </message>
    <message>
        <source>%1: alan formun %2 satırının dışına taşıyor</source>
        <translation>%1: the field would run past the form&apos;s %2 rows</translation>
    </message>
    <message>
        <source>%1: alan sayfanın %2 sütununun dışına taşıyor</source>
        <translation>%1: the field would run past the sheet&apos;s %2 columns</translation>
    </message>
    <message>
        <source>%1: form %2 sütunlu, %3 ile %4 arasındaki sütunlar kullanılamaz</source>
        <translation>%1: the form has %2 columns, columns %3 to %4 cannot be used</translation>
    </message>
    <message>
        <source>%1: yanında alanın sığacağı yer yok</source>
        <translation>%1: there is no room for the field beside it</translation>
    </message>
    <message>
        <source>Alan %1</source>
        <translation>Field %1</translation>
    </message>
    <message>
        <source>Alanın yeri: satır %1-%2, sütun %3-%4</source>
        <translation>Field now at rows %1-%2, columns %3-%4</translation>
    </message>
    <message>
        <source>Alan eklenmedi</source>
        <translation>Field not added</translation>
    </message>
    <message>
        <source>Alan kaydırıldı: satır %1-%2, sütun %3-%4</source>
        <translation>Field nudged: rows %1-%2, columns %3-%4</translation>
    </message>
    <message>
        <source>Alan kaydırılmadı</source>
        <translation>Field not nudged</translation>
    </message>
    <message>
        <source>Alan kaydırılmadı: formun %1 satırının dışına çıkardı</source>
        <translation>Field not nudged: it would leave the form&apos;s %1 rows</translation>
    </message>
    <message>
        <source>Alan taşınmadı</source>
        <translation>Field not moved</translation>
    </message>
    <message>
        <source>Alan yapıştırılmadı</source>
        <translation>Field not pasted</translation>
    </message>
    <message>
        <source>Alan çizilmedi</source>
        <translation>Field not drawn</translation>
    </message>
    <message>
        <source>Alan çoğaltılmadı</source>
        <translation>Field not duplicated</translation>
    </message>
    <message>
        <source>Düzenlenecek alan seçili değil</source>
        <translation>No field is selected to edit</translation>
    </message>
    <message>
        <source>Geri Al: %1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>Kaydedildi</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>Kaydedilemedi: bu pencere kaydedemiyor</source>
        <translation>Not saved: this window cannot save</translation>
    </message>
    <message>
        <source>Kaydedilmedi</source>
        <translation>Not saved</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Kes</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Kesilecek alan seçili değil</source>
        <translation>No field is selected to cut</translation>
    </message>
    <message>
        <source>Kopyala</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Kopyalanacak alan seçili değil</source>
        <translation>No field is selected to copy</translation>
    </message>
    <message>
        <source>Satırı Düzenle</source>
        <translation>Edit Line</translation>
    </message>
    <message>
        <source>Seçili alanı sil (Delete)</source>
        <translation>Delete the selected field (Delete)</translation>
    </message>
    <message>
        <source>Seçili alanın FMT satırını düzenle (Enter, çift tıklama)</source>
        <translation>Edit the selected field&apos;s FMT line (Enter, double click)</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Silinecek alan seçili değil</source>
        <translation>No field is selected to delete</translation>
    </message>
    <message>
        <source>Yapıştır</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Yapıştırılacak alan yok: önce bir alanı kopyalayın</source>
        <translation>Nothing to paste: copy a field first</translation>
    </message>
    <message>
        <source>Yinele: %1</source>
        <translation>Redo: %1</translation>
    </message>
    <message>
        <source>Çoğalt</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Çoğaltılacak alan seçili değil</source>
        <translation>No field is selected to duplicate</translation>
    </message>
    <message>
        <source>Sayfada satırın yanında yazan numara (üstten sayılır)</source>
        <translation>The number printed beside the row on the sheet (counted from the top)</translation>
    </message>
    <message>
        <source>Şeritten sayılan sütun, dosyadakiyle aynı numara</source>
        <translation>The column counted from the strip, the same number as in the file</translation>
    </message>
    <message>
        <source>PDF kaydedildi: %1</source>
        <translation>PDF saved: %1</translation>
    </message>
    <message>
        <source>Geri alındı: %1</source>
        <translation>Undone: %1</translation>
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
Data length needed: %1
Data length given: %2</translation>
    </message>
    <message>
        <source>Alan adında satır sonu olamaz: FMT satırını ikiye böler</source>
        <translation>A field name cannot hold a line break: it splits the FMT line in two</translation>
    </message>
    <message>
        <source>Alan adında &quot;%1&quot; olamaz: FMT satırında adın yerini bozar</source>
        <translation>A field name cannot hold &quot;%1&quot;: it breaks the place of the name in the FMT line</translation>
    </message>
    <message>
        <source>Satır 1 ile %1 arasında olmalı</source>
        <translation>The row must be between 1 and %1</translation>
    </message>
    <message>
        <source>Satır 1 ya da daha büyük olmalı</source>
        <translation>The row must be 1 or more</translation>
    </message>
    <message>
        <source>Sütun 1 ile %1 arasında olmalı</source>
        <translation>The column must be between 1 and %1</translation>
    </message>
    <message>
        <source>Satırlar yukarıdan aşağıya okunur</source>
        <translation>Rows are read from top to bottom</translation>
    </message>
    <message>
        <source>Satırlar aşağıdan yukarıya okunur</source>
        <translation>Rows are read from bottom to top</translation>
    </message>
    <message>
        <source>Sütunlar soldan sağa okunur</source>
        <translation>Columns are read from left to right</translation>
    </message>
    <message>
        <source>Sütunlar sağdan sola okunur</source>
        <translation>Columns are read from right to left</translation>
    </message>
    <message>
        <source>DİKEY: karakterler sütunlar boyunca aşağı dizilir</source>
        <translation>VERTICAL: the characters run down the columns</translation>
    </message>
    <message>
        <source>YATAY: karakterler satırlar boyunca dizilir</source>
        <translation>HORIZONTAL: the characters run along the rows</translation>
    </message>
    <message>
        <source>Sayfada satırın yanında yazan numara (üstten sayılır); dosyaya okuyucunun numarasıyla yazılır</source>
        <translation>The number printed beside the row on the sheet (counted from the top); the file gets the reader's number</translation>
    </message>
    <message>
        <source>Şeritten sayılan sütun, dosyadakiyle aynı numara</source>
        <translation>The column counted from the strip, the same number as in the file</translation>
    </message>
</context>
<context>
    <name>TFrmYazdir</name>
    <message>
        <source>Yazdırılacak sayfa resmi için bellek ayrılamadı; sayfa yazdırılmadı</source>
        <translation>Not enough memory for the page image; the page was not printed</translation>
    </message>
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
    <message>
        <source>%1 x %2 piksellik sayfa resmi için bellek ayrılamadı</source>
        <translation>Could not allocate memory for a page picture of %1 x %2 pixels</translation>
    </message>
    <message>
        <source>PNG resmi oluşturulamadı</source>
        <translation>The PNG picture could not be made</translation>
    </message>
</context>
<context>
    <name>TFrmilkSatir</name>
    <message>
        <source>Şerit yeri SAĞDA ya da SOLDA olmalı</source>
        <translation>The strip side must be RIGHT or LEFT</translation>
    </message>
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
    <message>
        <source>&amp;Şablon...</source>
        <translation>&amp;Template...</translation>
    </message>
    <message>
        <source>Formun bir adı olmalı</source>
        <translation>The form needs a name</translation>
    </message>
    <message>
        <source>Satır sayısı 01 ile %1 arasında iki basamaklı bir sayı olmalı</source>
        <translation>The row count must be a two-digit number from 01 to %1</translation>
    </message>
    <message>
        <source>Sütun sayısı 01 ile %1 arasında iki basamaklı bir sayı olmalı</source>
        <translation>The column count must be a two-digit number from 01 to %1</translation>
    </message>
    <message>
        <source>SOLDA: zamanlama işaretleri şeridi solda</source>
        <translation>LEFT: the timing-mark strip on the left</translation>
    </message>
    <message>
        <source>SAĞDA: zamanlama işaretleri şeridi sağda</source>
        <translation>RIGHT: the timing-mark strip on the right</translation>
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
        <source>&quot;%1&quot; dosyasının %2. satırı okunamadı: %3</source>
        <translation>Line %2 of &quot;%1&quot; cannot be read: %3</translation>
    </message>
    <message>
        <source>Açılan dosyada %1 alan satırı vardı; kaydedilirse %2 alan satırı yazılır</source>
        <translation>The file as opened had %1 field lines; the save writes %2 of them</translation>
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
    <message>
        <source>Başlık kaydedildiğinde değişir: &quot;%1&quot; yerine &quot;%2&quot; yazılır</source>
        <translation>The header changes when saved: &quot;%2&quot; is written instead of &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Okuyucu Çıktısını Aç...</source>
        <translation>Open Reader Output...</translation>
    </message>
    <message>
        <source>Sınav şablonu</source>
        <translation>Exam template</translation>
    </message>
    <message>
        <source>&amp;Dosya</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Yeni Form</source>
        <translation>&amp;New Form</translation>
    </message>
    <message>
        <source>&amp;Aç...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Farklı Kaydet...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>&amp;PDF Olarak Kaydet...</source>
        <translation>Save as &amp;PDF...</translation>
    </message>
    <message>
        <source>Ya&amp;zdır...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Çı&amp;kış</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Kaydet</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Son Açılanlar</source>
        <translation>&amp;Recent Files</translation>
    </message>
    <message>
        <source>(boş)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>Listeyi Temizle</source>
        <translation>Clear List</translation>
    </message>
    <message>
        <source>D&amp;üzen</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Geri Al: %1</source>
        <translation>&amp;Undo: %1</translation>
    </message>
    <message>
        <source>&amp;Geri Al</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Yinele: %1</source>
        <translation>&amp;Redo: %1</translation>
    </message>
    <message>
        <source>&amp;Yinele</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Görünüm</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Tasarım</source>
        <translation>&amp;Design</translation>
    </message>
    <message>
        <source>&amp;Okuyucu Çıktısını Aç...</source>
        <translation>Open &amp;Reader Output...</translation>
    </message>
    <message>
        <source>&amp;Durum Çubuğu</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>&amp;Yardım</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Kısayollar ve Yardım</source>
        <translation>Shortcuts and Help</translation>
    </message>
    <message>
        <source>&amp;Hakkında</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Geri alındı: %1</source>
        <translation>Undone: %1</translation>
    </message>
    <message>
        <source>Hücre düzenle</source>
        <translation>Edit cell</translation>
    </message>
    <message>
        <source>Kaydedilmemiş form</source>
        <translation>New form, not saved yet</translation>
    </message>
    <message>
        <source>● Kaydedilmemiş değişiklikler</source>
        <translation>● Unsaved changes</translation>
    </message>
    <message>
        <source>Kaydedildi: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; bulunamadı; Son Açılanlar listesinden çıkarıldı</source>
        <translation>&quot;%1&quot; was not found; it has been removed from Recent Files</translation>
    </message>
    <message>
        <source>PDF Olarak Kaydet</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>PDF kaydedildi: %1</source>
        <translation>PDF saved: %1</translation>
    </message>
    <message>
        <source>SOLDA: zamanlama işaretleri şeridi solda</source>
        <translation>LEFT: the timing-mark strip on the left</translation>
    </message>
    <message>
        <source>SAĞDA: zamanlama işaretleri şeridi sağda</source>
        <translation>RIGHT: the timing-mark strip on the right</translation>
    </message>
</context>
<context>
    <name>TasarimYukleyici</name>
    <message>
        <source>Belgede başlık satırı yok; tasarım açılamadı</source>
        <translation>The document has no header line; the design could not be opened</translation>
    </message>
    <message>
        <source>Bu belgede %1 alan satırı var; tasarım en çok %2 alan açabilir</source>
        <translation>This document has %1 field lines; the design can open at most %2 fields</translation>
    </message>
</context>
<context>
    <name>TaramaDenemesi</name>
    <message>
        <source>Tarama ile Dene</source>
        <translation>Try with Scans</translation>
    </message>
    <message>
        <source>Tarama Aç...</source>
        <translation>Open Scans...</translation>
    </message>
    <message>
        <source>◀ Önceki</source>
        <translation>◀ Previous</translation>
    </message>
    <message>
        <source>Sonraki ▶</source>
        <translation>Next ▶</translation>
    </message>
    <message>
        <source>Okunacak taramaları açın: PNG, JPEG, TIFF ya da PDF.</source>
        <translation>Open the scans to read: PNG, JPEG, TIFF or PDF.</translation>
    </message>
    <message>
        <source>Kayıt</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Tarama Aç</source>
        <translation>Open Scans</translation>
    </message>
    <message>
        <source>Taramalar (*.png *.jpg *.jpeg *.tif *.tiff *.pdf);;Tüm dosyalar (*)</source>
        <translation>Scans (*.png *.jpg *.jpeg *.tif *.tiff *.pdf);;All files (*)</translation>
    </message>
    <message>
        <source>%1 %2: okunamadı: %3</source>
        <translation>%1 %2: not read: %3</translation>
    </message>
    <message>
        <source>%1 %2: okundu%3</source>
        <translation>%1 %2: read%3</translation>
    </message>
    <message>
        <source> (ters beslenmiş)</source>
        <translation> (fed upside down)</translation>
    </message>
    <message>
        <source>birden çok işaret: %1</source>
        <translation>more than one mark: %1</translation>
    </message>
</context>
<context>
    <name>OkuyucuCiktisiPenceresi</name>
    <message>
        <source>Okuyucu Çıktısı</source>
        <translation>Reader Output</translation>
    </message>
    <message>
        <source>Aç...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>CSV Olarak Kaydet...</source>
        <translation>Save as CSV...</translation>
    </message>
    <message>
        <source>Excel Olarak Kaydet...</source>
        <translation>Save as Excel...</translation>
    </message>
    <message>
        <source>Okuyucunun çıktı dosyasını açın: her satır bir kayıt.</source>
        <translation>Open the reader&apos;s output file: one record per line.</translation>
    </message>
    <message>
        <source>%1: %2 kayıt, %3 sorunlu</source>
        <translation>%1: %2 records, %3 with problems</translation>
    </message>
    <message>
        <source>Okuyucu Çıktısını Aç</source>
        <translation>Open Reader Output</translation>
    </message>
    <message>
        <source>Okuyucu çıktısı (*.txt *.dat);;Tüm dosyalar (*)</source>
        <translation>Reader output (*.txt *.dat);;All files (*)</translation>
    </message>
    <message>
        <source>Excel Olarak Kaydet</source>
        <translation>Save as Excel</translation>
    </message>
    <message>
        <source>CSV Olarak Kaydet</source>
        <translation>Save as CSV</translation>
    </message>
    <message>
        <source>Excel çalışma kitabı (*.xlsx)</source>
        <translation>Excel workbook (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>, %1 kayıtta birden çok işaret</source>
        <translation>, %1 with more than one mark in a place</translation>
    </message>
    <message>
        <source>Kaydedildi: %1</source>
        <translation>Saved: %1</translation>
    </message>
</context>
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
    <message>
        <source>Alan ekle</source>
        <translation>Add field</translation>
    </message>
    <message>
        <source>Başlık düzenle</source>
        <translation>Edit caption</translation>
    </message>
    <message>
        <source>Soru numaraları</source>
        <translation>Question numbers</translation>
    </message>
    <message>
        <source>Yazma kutuları</source>
        <translation>Write-in boxes</translation>
    </message>
    <message>
        <source>Metin ekle</source>
        <translation>Add text</translation>
    </message>
    <message>
        <source>Metin düzenle</source>
        <translation>Edit text</translation>
    </message>
    <message>
        <source>Metin sil</source>
        <translation>Delete text</translation>
    </message>
    <message>
        <source>Resim ekle</source>
        <translation>Add picture</translation>
    </message>
    <message>
        <source>Resim sil</source>
        <translation>Delete picture</translation>
    </message>
    <message>
        <source>Not taşı</source>
        <translation>Move note</translation>
    </message>
    <message>
        <source>Not boyutlandır</source>
        <translation>Resize note</translation>
    </message>
    <message>
        <source>Alan adı değiştir</source>
        <translation>Rename field</translation>
    </message>
    <message>
        <source>Alan karakterleri değiştir</source>
        <translation>Change field characters</translation>
    </message>
</context>
<context>
    <name>AlanNotuDuzenleyici</name>
    <message>
        <source>Başlık ve Numaralar</source>
        <translation>Caption and Numbers</translation>
    </message>
    <message>
        <source>Başlık:</source>
        <translation>Caption:</translation>
    </message>
    <message>
        <source>Başlığı göster</source>
        <translation>Show the caption</translation>
    </message>
    <message>
        <source>Alanın üstünde</source>
        <translation>Above the field</translation>
    </message>
    <message>
        <source>Alanın solunda</source>
        <translation>Left of the field</translation>
    </message>
    <message>
        <source>Yeri:</source>
        <translation>Place:</translation>
    </message>
    <message>
        <source>Soru numaraları</source>
        <translation>Question numbers</translation>
    </message>
    <message>
        <source>Yazma kutuları</source>
        <translation>Write-in boxes</translation>
    </message>
    <message>
        <source>İlk soru:</source>
        <translation>First question:</translation>
    </message>
</context>
<context>
    <name>MetinBloguDuzenleyici</name>
    <message>
        <source>Metin</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Metin:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source> punto</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Boyut:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Kalın</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Sola</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Ortaya</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Sağa</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Hizalama:</source>
        <translation>Alignment:</translation>
    </message>
</context>
<context>
    <name>NotDuzenleyici</name>
    <message>
        <source>Tamam</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>NotKatmani</name>
    <message>
        <source>Başlık ve Numaralar...</source>
        <translation>Caption and Numbers...</translation>
    </message>
    <message>
        <source>Metin Ekle...</source>
        <translation>Add Text...</translation>
    </message>
    <message>
        <source>Resim Ekle...</source>
        <translation>Add Picture...</translation>
    </message>
    <message>
        <source>Resim Ekle</source>
        <translation>Add Picture</translation>
    </message>
    <message>
        <source>Resimler (*.png *.svg);;Tüm dosyalar (*)</source>
        <translation>Pictures (*.png *.svg);;All files (*)</translation>
    </message>
    <message>
        <source>Başlığı Gizle</source>
        <translation>Hide Caption</translation>
    </message>
    <message>
        <source>Yerine Koy</source>
        <translation>Put Back Beside the Field</translation>
    </message>
    <message>
        <source>Metni Düzenle...</source>
        <translation>Edit Text...</translation>
    </message>
    <message>
        <source>Metni Sil</source>
        <translation>Delete Text</translation>
    </message>
    <message>
        <source>Resmi Sil</source>
        <translation>Delete Picture</translation>
    </message>
</context>
<context>
    <name>NotDosyasi</name>
    <message>
        <source>&quot;%1&quot; resmi formun klasörüne kopyalanamadı (%2); not dosyasına tam yoluyla yazıldı, başka bir bilgisayarda bulunmaz</source>
        <translation>the picture &quot;%1&quot; could not be copied into the form&apos;s folder (%2); the notes file names it by its full path, which another computer will not find</translation>
    </message>
    <message>
        <source>Form kaydedildi, ancak not dosyasının şu resimleri formun yanına kopyalanamadı:</source>
        <translation>The form was saved, but these pictures of its notes could not be copied beside it:</translation>
    </message>
    <message>
        <source>%1 ile %2 arasında değil</source>
        <translation>not between %1 and %2</translation>
    </message>
    <message>
        <source>%1 yok sayıldı (%2. satırın notları iki kez var)</source>
        <translation>%1 ignored (the notes of line %2 are there twice)</translation>
    </message>
    <message>
        <source>%1 yok sayıldı (hücreleri ya da dosyası yok)</source>
        <translation>%1 ignored (it has no cells or no file)</translation>
    </message>
    <message>
        <source>%1 yok sayıldı (hücreleri ya da metni yok)</source>
        <translation>%1 ignored (it has no cells or no text)</translation>
    </message>
    <message>
        <source>%1 yok sayıldı (satır numarası yok)</source>
        <translation>%1 ignored (no line number)</translation>
    </message>
    <message>
        <source>%1. sürüm bir not dosyası; bu program %2. sürümü okur</source>
        <translation>a notes file of version %1; this program reads version %2</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; yok sayıldı (%3)</source>
        <translation>%1: &quot;%2&quot; ignored (%3)</translation>
    </message>
    <message>
        <source>%1[%2] yok sayıldı (bir nesne değil)</source>
        <translation>%1[%2] ignored (not an object)</translation>
    </message>
    <message>
        <source>Form açıldı; okunamayan notların yerine varsayılanlar kullanılıyor.</source>
        <translation>The form is open; defaults stand in for the notes that could not be read.</translation>
    </message>
    <message>
        <source>Form notsuz açıldı. Form kaydedilince bu dosya &quot;%1&quot; olarak saklanır.</source>
        <translation>The form was opened without notes. When the form is saved, this file is kept as &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>JSON olarak okunamadı (%1. baytta: %2)</source>
        <translation>not readable as JSON (at byte %1: %2)</translation>
    </message>
    <message>
        <source>Not dosyası &quot;%1&quot; tam okunamadı:</source>
        <translation>The notes file &quot;%1&quot; could not be read in full:</translation>
    </message>
    <message>
        <source>Okunamayan not dosyası bir kenara alınamadı</source>
        <translation>The notes file that could not be read could not be kept aside</translation>
    </message>
    <message>
        <source>[sütun, satır, genişlik, yükseklik] biçiminde hücreler değil</source>
        <translation>not cells as [column, row, width, height]</translation>
    </message>
    <message>
        <source>&quot;%1&quot; alanının notları yok sayıldı (%2. satırdaki alanın adı &quot;%3&quot;)</source>
        <translation>the notes of the field &quot;%1&quot; ignored (the field on line %2 is named &quot;%3&quot;)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; alanının notları yok sayıldı (formda %2. satır yok)</source>
        <translation>the notes of the field &quot;%1&quot; ignored (the form has no line %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; değil</source>
        <translation>not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; yok sayıldı (bir dizi değil)</source>
        <translation>&quot;%1&quot; ignored (not an array)</translation>
    </message>
    <message>
        <source>alanlar[%1]</source>
        <translation>alanlar[%1]</translation>
    </message>
    <message>
        <source>açılamadı: %1</source>
        <translation>could not be opened: %1</translation>
    </message>
    <message>
        <source>bir dosya değil</source>
        <translation>not a file</translation>
    </message>
    <message>
        <source>bir metin değil</source>
        <translation>not a text</translation>
    </message>
    <message>
        <source>bir sayı değil</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>bir tam sayı değil</source>
        <translation>not a whole number</translation>
    </message>
    <message>
        <source>dosya boş</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>dosya çok büyük (%1 bayt; en çok %2 bayt okunur)</source>
        <translation>the file is too large (%1 bytes; at most %2 bytes are read)</translation>
    </message>
    <message>
        <source>dosya çok büyük (en çok %1 bayt okunur)</source>
        <translation>the file is too large (at most %1 bytes are read)</translation>
    </message>
    <message>
        <source>en dışta bir JSON nesnesi yok</source>
        <translation>no JSON object at the top</translation>
    </message>
    <message>
        <source>metinler[%1]</source>
        <translation>metinler[%1]</translation>
    </message>
    <message>
        <source>resimler[%1]</source>
        <translation>resimler[%1]</translation>
    </message>
    <message>
        <source>sürüm numarası (&quot;surum&quot;) yok</source>
        <translation>no version number (&quot;surum&quot;)</translation>
    </message>
    <message>
        <source>true ya da false değil</source>
        <translation>not true or false</translation>
    </message>
    <message>
        <source>… ve %1 şey daha</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>FMT dosyasının başka bir hâli için yazılmış (form sonradan başka bir programla değiştirilmiş olabilir); yalnızca adı tutan alanların notları alındı</source>
        <translation>written for another version of the FMT file (the form may have been changed by another program since); only the notes of fields whose names still match were taken</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; yok sayıldı (bu sürümde böyle bir anahtar yok)</source>
        <translation>%1: &quot;%2&quot; ignored (no such key in this version)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; yok sayıldı (bu sürümde böyle bir anahtar yok)</source>
        <translation>&quot;%1&quot; ignored (no such key in this version)</translation>
    </message>
    <message>
        <source>Okunamayanlar kaybolmasın diye, form kaydedilince dosyanın bu hâli &quot;%1&quot; olarak saklanır.</source>
        <translation>So that nothing unread is lost, this file is kept as it is now as &quot;%1&quot; when the form is saved.</translation>
    </message>
</context>
<context>
    <name>NotResimleri</name>
    <message>
        <source>&quot;%1&quot; resmi formun klasörüne kopyalanamadı (%2); not dosyasına tam yoluyla yazıldı, başka bir bilgisayarda bulunmaz</source>
        <translation>the picture &quot;%1&quot; could not be copied into the form&apos;s folder (%2); the notes file names it by its full path, which another computer will not find</translation>
    </message>
    <message>
        <source>bir resim değil (PNG, JPEG, GIF, BMP, TIFF, WebP ya da SVG)</source>
        <translation>not a picture (PNG, JPEG, GIF, BMP, TIFF, WebP or SVG)</translation>
    </message>
    <message>
        <source>bir klasör, resim dosyası değil</source>
        <translation>a folder, not a picture file</translation>
    </message>
    <message>
        <source>bir adlandırılmış boru (FIFO), düz dosya değil; beklememek için okunmadı</source>
        <translation>a named pipe (FIFO), not a regular file; not read, so as not to wait</translation>
    </message>
    <message>
        <source>bir aygıt, düz dosya değil; okunmadı</source>
        <translation>a device, not a regular file; not read</translation>
    </message>
    <message>
        <source>bir soket, düz dosya değil; okunmadı</source>
        <translation>a socket, not a regular file; not read</translation>
    </message>
    <message>
        <source>düz bir dosya değil; okunmadı</source>
        <translation>not a regular file; not read</translation>
    </message>
    <message>
        <source>dosya çok büyük (%1 bayt; en çok %2 bayt okunur)</source>
        <translation>the file is too large (%1 bytes; at most %2 bytes are read)</translation>
    </message>
    <message>
        <source>dosya yok</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>açılamadı: %1</source>
        <translation>could not be opened: %1</translation>
    </message>
    <message>
        <source>okunamadı: %1</source>
        <translation>could not be read: %1</translation>
    </message>
</context>
<context>
    <name>NotDenetimi</name>
    <message>
        <source>&quot;%1&quot; alanının başlığı</source>
        <translation>The caption of the field &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; alanının %2 numarası</source>
        <translation>The number %2 of the field &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; alanının %2. yazma kutusu</source>
        <translation>Write-in box %2 of the field &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; metni</source>
        <translation>The text &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; resmi</source>
        <translation>The picture &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; alanının kabarcıklarını</source>
        <translation>the bubbles of the field &quot;%1&quot;</translation>
    </message>
    <message>
        <source>zamanlama işaretlerinin şeridini</source>
        <translation>the timing-mark strip</translation>
    </message>
    <message>
        <source>%1 %2 örtüyor; okuyucu oradaki mürekkebi işaret sanabilir</source>
        <translation>%1 covers %2; the reader may take the ink there for a mark</translation>
    </message>
    <message>
        <source> ve </source>
        <translation> and </translation>
    </message>
    <message>
        <source>%1 çizilemiyor (%2: %3); sayfada yerinde yalnız çerçevesi var</source>
        <translation>%1 cannot be drawn (%2: %3); the sheet shows only its outline there</translation>
    </message>
</context>
<context>
    <name>ResimDosyasi</name>
    <message>
        <source>sıkıştırılmış SVG açılamadı</source>
        <translation>the compressed SVG could not be opened</translation>
    </message>
    <message>
        <source>açılınca çok büyük bir SVG (en çok %1 bayt okunur)</source>
        <translation>an SVG too large once opened (at most %1 bytes are read)</translation>
    </message>
    <message>
        <source>sıkıştırılmış SVG bozuk ya da eksik</source>
        <translation>the compressed SVG is broken or cut off</translation>
    </message>
    <message>
        <source>iki kez sıkıştırılmış bir SVG; okunmadı</source>
        <translation>an SVG compressed twice; not read</translation>
    </message>
    <message>
        <source>SVG çok büyük (%1 bayt; en çok %2 bayt okunur)</source>
        <translation>the SVG is too large (%1 bytes; at most %2 bytes are read)</translation>
    </message>
    <message>
        <source>SVG başka bir dosyadaki resmi gösteriyor (%1); yalnız SVG&apos;nin içine gömülü resimler çizilir</source>
        <translation>the SVG shows a picture from another file (%1); only pictures embedded in the SVG are drawn</translation>
    </message>
    <message>
        <source>SVG olarak okunamadı</source>
        <translation>not readable as SVG</translation>
    </message>
    <message>
        <source>bir resim değil ya da bu resim biçimi okunamıyor</source>
        <translation>not a picture, or a picture format that cannot be read</translation>
    </message>
    <message>
        <source>resim çok büyük (%1 x %2 piksel; en çok %3 piksel okunur)</source>
        <translation>the picture is too large (%1 x %2 pixels; at most %3 pixels are read)</translation>
    </message>
    <message>
        <source>resim okunamadı: %1</source>
        <translation>the picture could not be read: %1</translation>
    </message>
    <message>
        <source>dosya adı yok</source>
        <translation>no file name</translation>
    </message>
</context>
<context>
    <name>SinavSablonu</name>
    <message>
        <source>%1 %2 ile %3 arasında olmalı; %4 verildi</source>
        <translation>%1 must be between %2 and %3; %4 was given</translation>
    </message>
    <message>
        <source>Her dersin bir adı olmalı</source>
        <translation>Every subject needs a name</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ders adında &quot;%2&quot; olamaz: okuyucu satırı yanlış okur</source>
        <translation>The subject name &quot;%1&quot; cannot contain &quot;%2&quot;: the reader would misread the line</translation>
    </message>
    <message>
        <source>Satır sayısı</source>
        <translation>The row count</translation>
    </message>
    <message>
        <source>Sütun sayısı</source>
        <translation>The column count</translation>
    </message>
    <message>
        <source>Öğrenci numarasının hane sayısı</source>
        <translation>The digits of the student number</translation>
    </message>
    <message>
        <source>Adın harf sayısı</source>
        <translation>The letters of the name</translation>
    </message>
    <message>
        <source>Sınıfın hane sayısı</source>
        <translation>The digits of the class</translation>
    </message>
    <message>
        <source>Bir sütundaki en çok soru</source>
        <translation>The most questions in a column</translation>
    </message>
    <message>
        <source>Kitapçık türü sayısı 0 (yok) ya da 2 ile 5 arasında olmalı; %1 verildi</source>
        <translation>The number of booklet types must be 0 (none) or between 2 and 5; %1 was given</translation>
    </message>
    <message>
        <source>Şube harfleri okunabilir olmalı: en çok %1 harf, &quot;=&quot;, &quot;[&quot;, &quot;]&quot; ya da &quot;~&quot; olmadan</source>
        <translation>The branch letters must be readable: at most %1 letters, without &quot;=&quot;, &quot;[&quot;, &quot;]&quot; or &quot;~&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; dersinin soru sayısı 1 ile 999 arasında olmalı; %2 verildi</source>
        <translation>The question count of &quot;%1&quot; must be between 1 and 999; %2 was given</translation>
    </message>
    <message>
        <source>&quot;%1&quot; dersinin seçenek sayısı 4 (ABCD) ya da 5 (ABCDE) olmalı; %2 verildi</source>
        <translation>The choices of &quot;%1&quot; must be 4 (ABCD) or 5 (ABCDE); %2 was given</translation>
    </message>
    <message>
        <source>&quot;%1&quot; adı iki kez verildi; her alanın adı ayrı olmalı</source>
        <translation>The name &quot;%1&quot; is given twice; every field needs a name of its own</translation>
    </message>
    <message>
        <source>Adı Soyadı: ......................................................    İmza: .....................</source>
        <translation>Name: ......................................................    Signature: .....................</translation>
    </message>
    <message>
        <source>ÖĞRENCİ NO</source>
        <translation>STUDENT NO</translation>
    </message>
    <message>
        <source>ADI SOYADI</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>SINIF</source>
        <translation>CLASS</translation>
    </message>
    <message>
        <source>ŞUBE</source>
        <translation>BRANCH</translation>
    </message>
    <message>
        <source>KİTAPÇIK</source>
        <translation>BOOKLET</translation>
    </message>
    <message>
        <source>&quot;%1&quot; adı öğrenci bilgilerinin alanına ayrılmış; derse başka bir ad verin</source>
        <translation>The name &quot;%1&quot; belongs to a field of the student&apos;s blocks; give the subject another name</translation>
    </message>
    <message>
        <source>Öğrenci bilgileri (numara, ad, sınıf, şube, kitapçık) %1 sütuna sığmıyor: %2 sütun fazla</source>
        <translation>The student&apos;s blocks (number, name, class, branch, booklet) do not fit in %1 columns: %2 columns too many</translation>
    </message>
    <message>
        <source>&quot;%1&quot; bloğu %2 satırlık forma sığmıyor: %3 satır fazla</source>
        <translation>The block &quot;%1&quot; does not fit on a form of %2 rows: %3 rows too many</translation>
    </message>
    <message>
        <source>Derslere satır kalmadı: %1 satırlık formda en az %2 satır daha gerekir</source>
        <translation>No rows are left for the subjects: the form of %1 rows needs at least %2 more</translation>
    </message>
    <message>
        <source>Dersler %1 sütuna sığmıyor: %2 soru için %3 sütun daha gerekir</source>
        <translation>The subjects do not fit in %1 columns: %2 questions need %3 more columns</translation>
    </message>
    <message>
        <source>Soru sayısı 1 ile 999 arasında olmalı; %1 verildi</source>
        <translation>The question count must be between 1 and 999; %1 was given</translation>
    </message>
    <message>
        <source>Seçenek sayısı 4 (ABCD) ya da 5 (ABCDE) olmalı; %1 verildi</source>
        <translation>The choices must be 4 (ABCD) or 5 (ABCDE); %1 was given</translation>
    </message>
    <message>
        <source>İlk soru numarası 0 ya da daha büyük olmalı; %1 verildi</source>
        <translation>The first question number must be 0 or more; %1 was given</translation>
    </message>
    <message>
        <source>Soru bloğu bu satırdan başlayınca forma sığmıyor: başlığıyla en az 2 satır gerekir, %1 satır var</source>
        <translation>Started on this row the question block does not fit on the form: with its caption it needs at least 2 rows, there are %1</translation>
    </message>
    <message>
        <source>Soru bloğu formun sütunlarının dışında başlıyor: %1 sütun sağa alın</source>
        <translation>The question block starts outside the form&apos;s columns: move it %1 columns to the right</translation>
    </message>
    <message>
        <source>%1 soruluk blok %2 sütuna bölününce sığmıyor: %3 sütun fazla</source>
        <translation>The block of %1 questions split into %2 columns does not fit: %3 columns too many</translation>
    </message>
</context>
<context>
    <name>SinavSablonuDiyalogu</name>
    <message>
        <source>Sınav Şablonu</source>
        <translation>Exam Template</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Sayfanın başlığı, ör. 1. DÖNEM ORTAK SINAVI</source>
        <translation>The sheet&apos;s title, e.g. FIRST TERM COMMON EXAM</translation>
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
        <source>Öğrenci</source>
        <translation>Student</translation>
    </message>
    <message>
        <source>yok</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Öğrenci numarası (hane):</source>
        <translation>Student number (digits):</translation>
    </message>
    <message>
        <source>Adı soyadı (harf):</source>
        <translation>Name (letters):</translation>
    </message>
    <message>
        <source>Sınıf (hane):</source>
        <translation>Class (digits):</translation>
    </message>
    <message>
        <source>Şubeler (boş: yok):</source>
        <translation>Branches (empty: none):</translation>
    </message>
    <message>
        <source>Kitapçık türleri:</source>
        <translation>Booklet types:</translation>
    </message>
    <message>
        <source>Dersler</source>
        <translation>Subjects</translation>
    </message>
    <message>
        <source>Ders</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Soru</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Seçenek (4/5)</source>
        <translation>Choices (4/5)</translation>
    </message>
    <message>
        <source>Türkçe</source>
        <translation>Turkish</translation>
    </message>
    <message>
        <source>Matematik</source>
        <translation>Mathematics</translation>
    </message>
    <message>
        <source>Fen Bilimleri</source>
        <translation>Science</translation>
    </message>
    <message>
        <source>Ders Ekle</source>
        <translation>Add Subject</translation>
    </message>
    <message>
        <source>Ders Sil</source>
        <translation>Remove Subject</translation>
    </message>
    <message>
        <source>sığdığı kadar</source>
        <translation>as many as fit</translation>
    </message>
    <message>
        <source>Bir sütunda en çok soru:</source>
        <translation>Questions in a column at most:</translation>
    </message>
    <message>
        <source>Oluştur</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SoruBloguDiyalogu</name>
    <message>
        <source>Soru Bloğu Ekle</source>
        <translation>Add Question Block</translation>
    </message>
    <message>
        <source>DERS</source>
        <translation>SUBJECT</translation>
    </message>
    <message>
        <source>Ders adı:</source>
        <translation>Subject name:</translation>
    </message>
    <message>
        <source>Soru sayısı:</source>
        <translation>Questions:</translation>
    </message>
    <message>
        <source>Seçenekler:</source>
        <translation>Choices:</translation>
    </message>
    <message>
        <source>Bir sütunda en çok:</source>
        <translation>Rows in a column at most:</translation>
    </message>
    <message>
        <source>İlk soru numarası:</source>
        <translation>First question number:</translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>AlanListesi</name>
    <message>
        <source>Alanlar</source>
        <translation>Fields</translation>
    </message>
</context>
<context>
    <name>AlanListesiModeli</name>
    <message>
        <source>Sayfada satırların yanında yazan numaralar (üstten). Dosyada (okuyucunun numaralarıyla): %1</source>
        <translation>The numbers printed beside the rows on the sheet (from the top). In the file (the reader's numbers): %1</translation>
    </message>
    <message>
        <source>Sütunlar şeritten sayılır; dosyada da aynı numaralar.</source>
        <translation>Columns are counted from the strip; the file has the same numbers.</translation>
    </message>
    <message>
        <source>DİKEY: karakterler sütunlar boyunca aşağı dizilir</source>
        <translation>VERTICAL: the characters run down the columns</translation>
    </message>
    <message>
        <source>YATAY: karakterler satırlar boyunca dizilir</source>
        <translation>HORIZONTAL: the characters run along the rows</translation>
    </message>
    <message>
        <source>Alan Adı</source>
        <translation>Field Name</translation>
    </message>
    <message>
        <source>Satırlar</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>Sütunlar</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Dizilim</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Karakterler</source>
        <translation>Characters</translation>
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
        <source>Sayfada satırların yanında yazan numaralar (üstten sayılır)</source>
        <translation>The numbers printed beside the rows on the sheet (counted from the top)</translation>
    </message>
    <message>
        <source>Şeritten sayılan sütun numaraları, dosyadakilerle aynı</source>
        <translation>Column numbers counted from the strip, the same as in the file</translation>
    </message>
    <message>
        <source>Alanın okunan kayıttaki ilk karakterinin yeri</source>
        <translation>Where the field's first character lies in the record read</translation>
    </message>
    <message>
        <source>Alanın okunan kayıtta kapladığı karakter sayısı</source>
        <translation>How many characters the field takes in the record read</translation>
    </message>
</context>
<context>
    <name>Tarama</name>
    <message>
        <source>resim bir sayfa olamayacak kadar küçük</source>
        <translation>the picture is too small to be a page</translation>
    </message>
    <message>
        <source>sayfa boş: üzerinde basılı bir şey yok</source>
        <translation>the page is blank: nothing is printed on it</translation>
    </message>
    <message>
        <source>zamanlama işaretleri bulunamadı</source>
        <translation>the timing marks were not found</translation>
    </message>
    <message>
        <source>zamanlama işaretleri seçilemedi: sayfada çok fazla leke var</source>
        <translation>the timing marks could not be told apart: the page has too many spots</translation>
    </message>
    <message>
        <source>zamanlama işaretleri formla uyuşmuyor: sayfada %1 satırlık işaret var, formda %2 (başka bir formun sayfası mı?)</source>
        <translation>the timing marks do not match the form: the page has marks for %1 rows, the form %2 (a page of another form?)</translation>
    </message>
    <message>
        <source>zamanlama işaretlerinin %1 tanesi okunamadı</source>
        <translation>%1 of the timing marks could not be read</translation>
    </message>
    <message>
        <source>zamanlama işaretleri düzgün bir sıra oluşturmuyor</source>
        <translation>the timing marks do not form a straight row</translation>
    </message>
    <message>
        <source>sayfa resmin dışına taşıyor ya da başka bir formun sayfası</source>
        <translation>the page reaches past the picture or is a page of another form</translation>
    </message>
    <message>
        <source>kâğıt ile baskı arasında fark yok: sayfa çok soluk ya da çok koyu</source>
        <translation>no difference between paper and print: the page is too pale or too dark</translation>
    </message>
    <message>
        <source>alanların baloncukları beklenen yerde değil (başka bir formun sayfası mı?)</source>
        <translation>the fields' bubbles are not where they should be (a page of another form?)</translation>
    </message>
    <message>
        <source>uzunluk %1, kayıt %2 karakter olmalı</source>
        <translation>length %1, the record must have %2 characters</translation>
    </message>
    <message>
        <source>alanın verisinde olmayan karakter: %1</source>
        <translation>a character the field's data does not have: %1</translation>
    </message>
    <message>
        <source>Excel dosyası oluşturulamadı</source>
        <translation>the Excel file could not be made</translation>
    </message>
    <message>
        <source>geçici dosya yerine konamadı</source>
        <translation>the temporary file could not be put in place</translation>
    </message>
    <message>
        <source>Form boş: başlık satırı yok</source>
        <translation>The form is empty: it has no header line</translation>
    </message>
    <message>
        <source>Formun zamanlama işareti satırı yok (başlıkta %1)</source>
        <translation>The form has no timing-mark rows (the header says %1)</translation>
    </message>
    <message>
        <source>%1 %2. konum: birden çok işaret (%3)</source>
        <translation>%1 position %2: more than one mark (%3)</translation>
    </message>
    <message>
        <source>%1 %2. konum: şüpheli işaret (%3)</source>
        <translation>%1 position %2: doubtful mark (%3)</translation>
    </message>
    <message>
        <source>dosya açılamadı: %1</source>
        <translation>the file could not be opened: %1</translation>
    </message>
    <message>
        <source>bir klasör, resim değil</source>
        <translation>a folder, not a picture</translation>
    </message>
    <message>
        <source>PDF parolayla korunuyor; parolasız bir kopyasını verin</source>
        <translation>the PDF is protected by a password; give a copy without one</translation>
    </message>
    <message>
        <source>PDF okunamadı (bozuk ya da eksik dosya)</source>
        <translation>the PDF could not be read (a damaged or incomplete file)</translation>
    </message>
    <message>
        <source>resim değil ya da bu resim biçimi okunamıyor</source>
        <translation>not a picture, or a picture format that cannot be read</translation>
    </message>
    <message>
        <source>böyle bir sayfa yok</source>
        <translation>there is no such page</translation>
    </message>
    <message>
        <source>dosya artık yok</source>
        <translation>the file is gone</translation>
    </message>
    <message>
        <source>PDF sayfasının boyutu okunamayacak kadar büyük ya da boş</source>
        <translation>the PDF page's size is too large to read, or empty</translation>
    </message>
    <message>
        <source>PDF sayfası çizilemedi</source>
        <translation>the PDF page could not be drawn</translation>
    </message>
    <message>
        <source>TIFF sayfasına gidilemedi</source>
        <translation>the TIFF page could not be reached</translation>
    </message>
    <message>
        <source>resim çok büyük (%1 x %2 piksel)</source>
        <translation>the picture is too large (%1 x %2 pixels)</translation>
    </message>
    <message>
        <source>resim çözülemedi: %1</source>
        <translation>the picture could not be decoded: %1</translation>
    </message>
    <message>
        <source>birden çok işaret: %1</source>
        <translation>more than one mark: %1</translation>
    </message>
</context>
<context>
    <name>OkumaKomutlari</name>
    <message>
        <source>--%1 yalnız read komutuyla kullanılır</source>
        <translation>--%1 is used with the read command only</translation>
    </message>
    <message>
        <source>split: bir FMT dosyası, bir okuyucu çıktısı ve -o ile bir .csv ya da .xlsx dosyası verin</source>
        <translation>split: give an FMT file, a reader's output and, with -o, a .csv or .xlsx file</translation>
    </message>
    <message>
        <source>split: çıktı dosyasının uzantısı .csv ya da .xlsx olmalı: &quot;%1&quot;</source>
        <translation>split: the output file's extension must be .csv or .xlsx: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>read: bir FMT dosyası, en az bir tarama ve -o ile bir çıktı dosyası verin</source>
        <translation>read: give an FMT file, at least one scan and, with -o, an output file</translation>
    </message>
    <message>
        <source>read: --blank tek bir Windows-1254 karakteri olmalı</source>
        <translation>read: --blank must be one Windows-1254 character</translation>
    </message>
    <message>
        <source>read: --multi tek bir Windows-1254 karakteri olmalı</source>
        <translation>read: --multi must be one Windows-1254 character</translation>
    </message>
    <message>
        <source>read: --csv için bir dosya adı verin</source>
        <translation>read: give a file name for --csv</translation>
    </message>
    <message>
        <source>okunuyor: %1/%2 sayfa</source>
        <translation>reading: %1/%2 pages</translation>
    </message>
    <message>
        <source>%1: formda hiç alan yok; taramalardan okunacak bir şey yok, hiçbir şey yazılmadı</source>
        <translation>%1: the form has no field; there is nothing to read from the scans, nothing was written</translation>
    </message>
    <message>
        <source>%1: denetim formda %2 hata buldu (yukarıda); bu formla okunan kayıtlar optik okuyucununkilerle aynı olmaz. Form düzeltilmeden okunmaz, hiçbir şey yazılmadı</source>
        <translation>%1: the check found %2 errors in the form (above); records read with this form would not be those of the optical reader. It is not read until it is corrected, nothing was written</translation>
    </message>
    <message>
        <source>Dosya</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Sayfa</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Sorun</source>
        <translation>Problem</translation>
    </message>
</context>
<context>
    <name>CiktiKorumasi</name>
    <message>
        <source>Bu, komutun okuduğu &quot;%1&quot; ile aynı dosya; okunan bir dosyanın üzerine yazılmaz, hiçbir şey yazılmadı</source>
        <translation>This is the same file as &quot;%1&quot;, which the command reads; a file that is read is never written over, nothing was written</translation>
    </message>
    <message>
        <source>Bu, aynı komutun &quot;%1&quot; çıktısıyla aynı dosya; iki çıktı birbirinin üzerine yazılmaz, hiçbir şey yazılmadı</source>
        <translation>This is the same file as &quot;%1&quot;, another output of the same command; two outputs never write over each other, nothing was written</translation>
    </message>
    <message>
        <source>Bu bir form dosyasının adı (.fmt); bu komutun çıktısı bir formun yerine yazılmaz, hiçbir şey yazılmadı</source>
        <translation>This is the name of a form file (.fmt); the output of this command never takes the place of a form, nothing was written</translation>
    </message>
</context>
<context>
    <name>OkumaKilidi</name>
    <message>
        <source>Kilit dosyası &quot;%1&quot; oluşturulamadı (%2); okuma başlamadı</source>
        <translation>The lock file &quot;%1&quot; could not be created (%2); the reading did not start</translation>
    </message>
    <message>
        <source>Bu dosyaya şu anda başka bir okuma yazıyor (kilidi &quot;%1&quot;); aynı çıktılara iki okuma birden yazmaz. O okuma bitince yeniden deneyin</source>
        <translation>Another reading is writing this file right now (its lock: &quot;%1&quot;); two readings never write the same outputs at once. Try again when that reading has finished</translation>
    </message>
    <message>
        <source>Kilit dosyası &quot;%1&quot; kilitlenemedi (%2); okuma başlamadı</source>
        <translation>The lock file &quot;%1&quot; could not be locked (%2); the reading did not start</translation>
    </message>
</context>
<context>
    <name>KayitBolme</name>
    <message>
        <source>Sorun</source>
        <translation>Problem</translation>
    </message>
</context>
</TS>
