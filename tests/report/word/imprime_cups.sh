#!/bin/sh
# Prints a filled report through a real CUPS queue and checks the pages that come out: once through the
# print operation alone, once from the report screen of the program at the end of a whole project.
#
#   tests/report/word/imprime_cups.sh [build folder]     (default: build)
#
# Starts a CUPS daemon of its own (its own configuration, spool and socket in a temporary folder, nothing
# of the machine's CUPS is used), adds a cups-pdf queue as the default printer, and runs the print test of
# report_word_qt_test against it: the program's own print operation (LibreOffice without a window, its
# own profile) sends the report to the default printer. Both prints run under a Spanish locale
# (es_ES.UTF-8, generated here when the machine lacks it, where CUPS's own tools answer in Spanish) and
# under C.UTF-8: the default printer must be found in either. cups-pdf writes the printed page as a PDF, which
# passes through Ghostscript and so has no text to extract: the script renders it with pdftoppm and checks
# that the page is not blank.
#
# Needs (Debian): cups, printer-driver-cups-pdf, poppler-utils, imagemagick, locales, and the full LibreOffice word
# processor (libreoffice-writer): the build without a window (libreoffice-writer-nogui) has no printing
# support and prints nothing — the print operation then says so, and this script fails with its message.
# Run as root (the cups-pdf backend runs as root; the script writes its queue's settings to
# /etc/cups/cups-pdf-kaihr.conf and removes them at the end).
set -eu

CONSTRUCCION=$(cd "${1:-build}" && pwd)
RAIZ=$(cd "$(dirname "$0")/../../.." && pwd)
PRUEBA="$CONSTRUCCION/tests/report_word_pdf_test"
[ -x "$PRUEBA" ] || { echo "No se encuentra $PRUEBA: construya el proyecto primero." >&2; exit 2; }
for programa in cupsd lpadmin lpstat pdftoppm convert; do
    command -v "$programa" >/dev/null 2>&1 || PATH="$PATH:/usr/sbin"
    command -v "$programa" >/dev/null 2>&1 || { echo "Falta el programa $programa." >&2; exit 2; }
done
[ -x /usr/lib/cups/backend/cups-pdf ] || { echo "Falta printer-driver-cups-pdf." >&2; exit 2; }

# The Spanish locale, made once when the machine has only C (needs the locales package).
IDIOMAS="es_ES.UTF-8 C.UTF-8"
if ! locale -a 2>/dev/null | grep -qix 'es_ES\.utf-\?8'; then
    command -v localedef >/dev/null 2>&1 || { echo "Falta localedef (paquete locales)." >&2; exit 2; }
    localedef -i es_ES -c -f UTF-8 es_ES.UTF-8 || { echo "No se puede crear el idioma es_ES.UTF-8." >&2; exit 2; }
fi

D=$(mktemp -d /tmp/kai-cups-XXXXXX)
chmod 755 "$D"
mkdir -p "$D/etc" "$D/spool" "$D/tmp" "$D/cache" "$D/state" "$D/log" "$D/pdf"
chmod 1777 "$D/pdf" "$D/tmp"
CONF_PDF=/etc/cups/cups-pdf-kaihr.conf
PID=""
limpia() {
    if [ -n "$PID" ]; then kill "$PID" 2>/dev/null || true; wait "$PID" 2>/dev/null || true; fi
    rm -f "$CONF_PDF"
    [ -n "${KAI_CUPS_CONSERVA:-}" ] || rm -rf "$D"
}
trap limpia EXIT INT TERM

cat > "$D/cupsd.conf" <<EOF
Listen $D/cups.sock
LogLevel warn
WebInterface No
Browsing No
DefaultAuthType None
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
EOF
cat > "$D/cups-files.conf" <<EOF
ServerRoot $D/etc
RequestRoot $D/spool
TempDir $D/tmp
CacheDir $D/cache
StateDir $D/state
ErrorLog $D/log/error_log
AccessLog $D/log/access_log
PageLog $D/log/page_log
Sandboxing Relaxed
EOF
cat > "$CONF_PDF" <<EOF
Out $D/pdf
AnonDirName $D/pdf
Label 1
UserUMask 0000
EOF

cupsd -f -c "$D/cupsd.conf" -s "$D/cups-files.conf" &
PID=$!
export CUPS_SERVER="$D/cups.sock"
i=0
until [ -S "$D/cups.sock" ] && lpstat -r 2>/dev/null | grep -q "is running"; do
    i=$((i + 1))
    [ $i -gt 50 ] && { echo "cupsd no arranca:"; cat "$D/log/error_log" 2>/dev/null; exit 1; }
    sleep 0.2
done
lpadmin -p KAIHR_PDF -E -v cups-pdf:/kaihr -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
lpadmin -d KAIHR_PDF
for IDIOMA in $IDIOMAS; do LC_ALL=$IDIOMA lpstat -d; done

# The program's print operation, against this queue. With KAI_CUPS_SOLO_COLA=1 the queue alone is
# checked instead: the report converted to PDF by LibreOffice is sent to it with lp (for a machine that
# has only the LibreOffice without printing support).
if [ "${KAI_CUPS_SOLO_COLA:-0}" = 1 ]; then
    "$CONSTRUCCION/tests/report_word_pdf_test" --gtest_filter='CuatroPlantillas/InformePdf.*/PlantillaMetodoGeneral' >/dev/null
    lp "$CONSTRUCCION/tests/informes_pdf/PlantillaMetodoGeneral_marcadores.pdf"
    ESPERADOS=1
else
    ESPERADOS=0
    for IDIOMA in $IDIOMAS; do
        echo "Impresión con LANG=$IDIOMA"
        LANG=$IDIOMA LC_ALL=$IDIOMA KAI_PRUEBA_CUPS=1 QT_QPA_PLATFORM=offscreen \
            "$CONSTRUCCION/tests/report_word_qt_test" printsOnTheDefaultCupsPrinter
        # And from the program itself: a room that complies, from its definition to the "Imprimir" button,
        # in the test environment (its sound button plays into a null sink).
        LANG=$IDIOMA LC_ALL=$IDIOMA KAI_PRUEBA_CUPS=1 \
            "$RAIZ/scripts/entorno-pruebas.sh" "$CONSTRUCCION/tests/shell_recorrido_test" RestauranteQueCumpleHastaLaImpresora
        ESPERADOS=$((ESPERADOS + 2))
    done
fi

# The pages cups-pdf wrote, once the queue has finished with the jobs.
i=0
while [ -n "$(lpstat -o 2>/dev/null)" ] || [ "$(find "$D/pdf" -name '*.pdf' 2>/dev/null | wc -l)" -lt "$ESPERADOS" ]; do
    i=$((i + 1))
    [ $i -gt 300 ] && { echo "cups-pdf no ha escrito los $ESPERADOS PDF esperados."; cat "$D/log/error_log"; exit 1; }
    sleep 0.2
done
for PDF in "$D"/pdf/*.pdf; do
    rm -f "$D"/pagina*.png
    pdftoppm -r 30 -f 1 -l 1 -png "$PDF" "$D/pagina"
    OSCURO=$(convert "$D"/pagina*.png -colorspace Gray -threshold 60% -format '%[fx:100*(1-mean)]' info:)
    echo "PDF impreso: $PDF (página 1: ${OSCURO}% de píxeles oscuros)"
    awk -v o="$OSCURO" 'BEGIN { exit !(o > 1.0) }' || { echo "La página impresa está en blanco."; exit 1; }
done
echo "Impresión correcta."
