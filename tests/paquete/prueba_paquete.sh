#!/usr/bin/env bash
# Checks the Debian package against Debian's and the desktop's conventions (lintian with no error or
# warning, the AppStream metainfo with appstreamcli), installs it into this machine with apt, checks what it
# lays out, and starts the program from its menu entry as an ordinary user on a virtual display, until the
# main window shows the room screen. The installed program's folders are read-only for that user: the
# check also makes sure the program wrote nothing there, and that it moved the user's data folder of
# earlier versions to its new name. Removes the package at the end (its dependencies stay).
#
#   tests/paquete/prueba_paquete.sh build/paquete/kai-hr_1.0.0_amd64.deb
#
# Run as root. Needs: apt, xvfb, xdotool, imagemagick, desktop-file-utils, lintian, appstream.
set -euo pipefail

PAQUETE=$(realpath "$1")
[ "$(id -u)" -eq 0 ] || { echo "Ejecute la comprobación del paquete como root." >&2; exit 2; }
D=$(mktemp -d /tmp/kai-paquete-XXXXXX)
XPID=""
PID_KAI=""
limpia() {
    [ -n "$PID_KAI" ] && kill "$PID_KAI" 2>/dev/null || true
    [ -n "$XPID" ] && kill "$XPID" 2>/dev/null || true
    dpkg -r kai-hr >/dev/null 2>&1 || true
    rm -rf "$D"
}
trap limpia EXIT INT TERM
falla() { echo "Paquete: $*" >&2; exit 1; }

# Debian's conventions, on the package file itself.
lintian --fail-on error,warning "$PAQUETE" 2>/dev/null || { lintian "$PAQUETE" 2>/dev/null; falla "lintian lo rechaza."; }
mkdir -p "$D/arbol"
dpkg-deb -x "$PAQUETE" "$D/arbol"
appstreamcli validate-tree --no-net "$D/arbol" >"$D/appstream.txt" 2>&1 ||
    { cat "$D/appstream.txt"; falla "appstreamcli rechaza su metainfo."; }

export DEBIAN_FRONTEND=noninteractive
# With its recommendations, as a user gets it; the package lists are refreshed only if apt needs them.
apt-get install -y -qq "$PAQUETE" >/dev/null ||
    { apt-get update -qq && apt-get install -y -qq "$PAQUETE" >/dev/null; }
dpkg -s kai-hr | grep -q '^Status: install ok installed' || falla "no ha quedado instalado."

# What it lays out: the program in /usr/lib/kai-hr, its data in /usr/share/kai-hr, the desktop files under
# the application id.
ID=es.veltor.KaiHR
ENTRADA=/usr/share/applications/$ID.desktop
desktop-file-validate "$ENTRADA" || falla "la entrada de menú no es válida."
appstreamcli validate --no-net "/usr/share/metainfo/$ID.metainfo.xml" >/dev/null ||
    falla "la metainfo instalada no es válida."
for archivo in /usr/lib/kai-hr/KaiHR /usr/share/kai-hr/Datos/Recintos.dat /usr/share/kai-hr/Datos/Catalogo.dat \
    /usr/share/kai-hr/Datos/PlantillaMetodoGeneral.docx /usr/share/kai-hr/Sonidos /usr/share/kai-hr/Ayuda \
    /usr/share/kai-hr/Imagenes/Icono.png /usr/share/icons/hicolor/scalable/apps/$ID.svg \
    /usr/share/doc/kai-hr/copyright /usr/share/man/man1/kai-hr.1.gz /usr/share/mime/packages/kai-hr-proyecto.xml; do
    [ -e "$archivo" ] || falla "falta $archivo."
done
[ -z "$(find /usr/lib/kai-hr -mindepth 1 ! -name KaiHR)" ] || falla "/usr/lib/kai-hr debe contener solo el programa."
# The order without its field codes (%f: the project file a double click hands it).
ORDEN=$(sed -n 's/^Exec=//p' "$ENTRADA" | sed 's/ %[fFuU]$//')
grep -q '^MimeType=application/x-kai-hr-proyecto;$' "$ENTRADA" || falla "la entrada de menú no abre proyectos .kaihr."
ICONO=$(sed -n 's/^Icon=//p' "$ENTRADA")
[ "$ICONO" = "$ID" ] || falla "el icono de la entrada de menú ($ICONO) no es el identificador $ID."
[ -x "$(command -v "$ORDEN")" ] || falla "la orden de la entrada de menú ($ORDEN) no está en el PATH."
for tamano in 16 24 32 48 64 128 256; do
    [ "$(identify -format '%wx%h' "/usr/share/icons/hicolor/${tamano}x${tamano}/apps/$ICONO.png")" = \
        "${tamano}x${tamano}" ] || falla "falta el icono $ICONO de ${tamano}x${tamano}."
done

# A virtual display that any user may draw on, and an ordinary user with a home folder of its own.
PANTALLA=:$((90 + RANDOM % 100))
Xvfb "$PANTALLA" -screen 0 1366x768x24 -ac -nolisten tcp >/dev/null 2>&1 &
XPID=$!
for _ in $(seq 50); do xdpyinfo -display "$PANTALLA" >/dev/null 2>&1 && break; sleep 0.1; done
# The user's data folder as earlier versions named it, with a printed report in it.
chmod 755 "$D"
ANTIGUA="$D/casa/.local/share/VELTOR® KAI HR"
mkdir -p "$ANTIGUA/Informes"
touch "$ANTIGUA/Informes/informe.docx"
chown -R nobody:nogroup "$D/casa"
touch "$D/marca"
sleep 1

setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env -i PATH=/usr/bin:/bin HOME="$D/casa" DISPLAY="$PANTALLA" LANG=C.UTF-8 \
    "$ORDEN" >"$D/salida.txt" 2>&1 &
PID_KAI=$!

# The splash screen, then the main window with the room screen (the welcome screen over it).
VENTANA=""
for _ in $(seq 150); do
    VENTANA=$(DISPLAY=$PANTALLA xdotool search --name 'KAI HR - \[Introducci' 2>/dev/null | head -n 1) || true
    [ -n "$VENTANA" ] && break
    kill -0 "$PID_KAI" 2>/dev/null || { cat "$D/salida.txt"; falla "el programa se ha cerrado al arrancar."; }
    sleep 0.2
done
[ -n "$VENTANA" ] || { cat "$D/salida.txt"; falla "no aparece la ventana principal."; }
sleep 1
import -display "$PANTALLA" -window root "$D/pantalla.png"
COLORES=$(convert "$D/pantalla.png" -format '%k' info:)
[ "$COLORES" -gt 50 ] || falla "la pantalla está vacía ($COLORES colores)."
echo "Ventana principal: $(DISPLAY=$PANTALLA xdotool getwindowname "$VENTANA")"
[ -n "${KAI_PAQUETE_CAPTURA:-}" ] && cp "$D/pantalla.png" "$KAI_PAQUETE_CAPTURA"

kill "$PID_KAI" 2>/dev/null || true
wait "$PID_KAI" 2>/dev/null || true
PID_KAI=""
NUEVOS=$(find /usr/lib/kai-hr /usr/share/kai-hr -newer "$D/marca" | head -n 5)
[ -z "$NUEVOS" ] || falla "el programa ha escrito en su carpeta: $NUEVOS"
[ -e "$D/casa/.local/share/kai-hr/Informes/informe.docx" ] && [ ! -e "$ANTIGUA" ] ||
    falla "la carpeta de datos del usuario no ha pasado a ~/.local/share/kai-hr."
echo "Paquete correcto: se instala, se abre desde su entrada de menú y muestra la ventana principal."
