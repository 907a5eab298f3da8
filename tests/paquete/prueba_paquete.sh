#!/usr/bin/env bash
# Installs the Debian package into this machine with apt, checks what it lays out, and starts the program
# from its menu entry as an ordinary user on a virtual display, until the main window shows the room
# screen. The installed program's folder is read-only for that user: the check also makes sure the
# program wrote nothing there. Removes the package at the end (its dependencies stay).
#
#   tests/paquete/prueba_paquete.sh build/paquete/kai-hr_1.0.0_amd64.deb
#
# Run as root. Needs: apt, xvfb, xdotool, imagemagick, desktop-file-utils.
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

export DEBIAN_FRONTEND=noninteractive
# With its recommendations, as a user gets it; the package lists are refreshed only if apt needs them.
apt-get install -y -qq "$PAQUETE" >/dev/null ||
    { apt-get update -qq && apt-get install -y -qq "$PAQUETE" >/dev/null; }
dpkg -s kai-hr | grep -q '^Status: install ok installed' || falla "no ha quedado instalado."

# What it lays out.
ENTRADA=/usr/share/applications/kai-hr.desktop
desktop-file-validate "$ENTRADA" || falla "la entrada de menú no es válida."
for archivo in /usr/lib/kai-hr/KaiHR /usr/lib/kai-hr/Datos/Recintos.dat /usr/lib/kai-hr/Datos/Catalogo.dat \
    /usr/lib/kai-hr/Datos/PlantillaMetodoGeneral.docx /usr/lib/kai-hr/Sonidos /usr/lib/kai-hr/Ayuda \
    /usr/share/icons/hicolor/256x256/apps/kai-hr.png /usr/share/mime/packages/kai-hr-proyecto.xml; do
    [ -e "$archivo" ] || falla "falta $archivo."
done
# The order without its field codes (%f: the project file a double click hands it).
ORDEN=$(sed -n 's/^Exec=//p' "$ENTRADA" | sed 's/ %[fFuU]$//')
grep -q '^MimeType=application/x-kai-hr-proyecto;$' "$ENTRADA" || falla "la entrada de menú no abre proyectos .kaihr."
ICONO=$(sed -n 's/^Icon=//p' "$ENTRADA")
[ -x "$(command -v "$ORDEN")" ] || falla "la orden de la entrada de menú ($ORDEN) no está en el PATH."
[ -e "/usr/share/icons/hicolor/64x64/apps/$ICONO.png" ] || falla "no está el icono $ICONO."

# A virtual display that any user may draw on, and an ordinary user with a home folder of its own.
PANTALLA=:$((90 + RANDOM % 100))
Xvfb "$PANTALLA" -screen 0 1366x768x24 -ac -nolisten tcp >/dev/null 2>&1 &
XPID=$!
for _ in $(seq 50); do xdpyinfo -display "$PANTALLA" >/dev/null 2>&1 && break; sleep 0.1; done
mkdir -p "$D/casa"
chown nobody:nogroup "$D/casa"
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
NUEVOS=$(find /usr/lib/kai-hr -newer "$D/marca" | head -n 5)
[ -z "$NUEVOS" ] || falla "el programa ha escrito en su carpeta: $NUEVOS"
echo "Paquete correcto: se instala, se abre desde su entrada de menú y muestra la ventana principal."
