#!/usr/bin/env python3
"""Draws the pictures of the room definition screen and the coverings editors.

Writes the SVG sources to assets/src/casa/ and renders them with ImageMagick (`convert`) into
assets/Imagenes/Casa/ (house drawings, seat drawings) and assets/Imagenes/Guia/ (guidance icons).
Run from anywhere: python3 tools/casa/genera_casa.py
"""

import os
import subprocess

RAIZ = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
FUENTES = os.path.join(RAIZ, "assets", "src", "casa")
CASA = os.path.join(RAIZ, "assets", "Imagenes", "Casa")
GUIA = os.path.join(RAIZ, "assets", "Imagenes", "Guia")

AZUL_OSCURO = "#1F3A68"
AZUL = "#2F5D9B"
GRIS_AZUL = "#E8EEF6"
NARANJA = "#E07B39"
NARANJA_CLARO = "#F0A878"
NARANJA_SUAVE = "#F6CBAE"
VERDE = "#2E8B57"
ROJO = "#C0392B"
FUENTE = "DejaVu Sans"

# The house drawing: an isometric room seen from its open front corner. The room screen places the
# dimension echoes beside the three measured edges, so these numbers and the screen's must agree.
ANCHO_IMG, ALTO_IMG = 440, 330
O = (220, 300)   # front corner of the floor
VA = (-130, -75)  # along the width (Ancho), to the left
VL = (130, -75)   # along the length (Largo), to the right
VH = (0, -130)    # up (Alto)


def p(*vs):
    x, y = O
    for v in vs:
        x += v[0]
        y += v[1]
    return (x, y)


def pts(*ps):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in ps)


def mezcla(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(ca, cb))


def svg(ancho, alto, cuerpo, fondo="#FFFFFF"):
    rect = f'<rect x="-2" y="-2" width="{ancho + 4}" height="{alto + 4}" fill="{fondo}" stroke="none"/>' if fondo else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{ancho}" height="{alto}" '
            f'viewBox="0 0 {ancho} {alto}">{rect}{cuerpo}</svg>\n')


def flecha(x1, y1, x2, y2, color, grosor=2.0, punta=7):
    """A two-headed dimension arrow."""
    import math
    ang = math.atan2(y2 - y1, x2 - x1)
    out = [f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{color}" '
           f'stroke-width="{grosor}"/>']
    for (x, y, a) in ((x1, y1, ang), (x2, y2, ang + math.pi)):
        a1, a2 = a + 0.45, a - 0.45
        out.append(f'<polygon points="{pts((x, y), (x + punta * math.cos(a1), y + punta * math.sin(a1)), (x + punta * math.cos(a2), y + punta * math.sin(a2)))}" fill="{color}"/>')
    return "".join(out)


def casa(resaltado, insignia=None):
    """resaltado: 'entera', 'techo', 'paredes', 'suelo' or 'terminada'. insignia, for the finished room:
    'ok' (a green tick, the room complete or found compliant) or 'aviso' (a red warning sign, the room
    found not to comply)."""
    c = []
    suelo = NARANJA if resaltado == "suelo" else ("#DCE6F2" if resaltado == "terminada" else GRIS_AZUL)
    pared_i = NARANJA if resaltado == "paredes" else ("#C9D8EA" if resaltado == "terminada" else "#D3DDEB")
    pared_d = NARANJA_CLARO if resaltado == "paredes" else ("#B7CAE2" if resaltado == "terminada" else "#C2CFE3")
    linea_suelo = mezcla(suelo, AZUL_OSCURO, 0.18)
    # soft shadow under the room
    c.append(f'<polygon points="{pts(p((0, 10)), p(VA, (-8, 8)), p(VA, VL, (0, 6)), p(VL, (8, 8)))}" fill="#EEF1F6"/>')
    # floor with its boards
    c.append(f'<polygon points="{pts(p(), p(VA), p(VA, VL), p(VL))}" fill="{suelo}"/>')
    for i in range(1, 8):
        t = i / 8
        a = p((VL[0] * t, VL[1] * t))
        b = p(VA, (VL[0] * t, VL[1] * t))
        c.append(f'<line x1="{a[0]:.1f}" y1="{a[1]:.1f}" x2="{b[0]:.1f}" y2="{b[1]:.1f}" stroke="{linea_suelo}" stroke-width="1"/>')
    # back-left wall (along the length, at the far width) and back-right wall (along the width)
    c.append(f'<polygon points="{pts(p(VA), p(VA, VL), p(VA, VL, VH), p(VA, VH))}" fill="{pared_i}"/>')
    c.append(f'<polygon points="{pts(p(VA, VL), p(VL), p(VL, VH), p(VA, VL, VH))}" fill="{pared_d}"/>')
    # a window on the left wall, a door on the right wall
    def en_pared_i(u, v):  # u along the length 0..1, v up 0..1
        return p(VA, (VL[0] * u, VL[1] * u), (0, VH[1] * v))

    def en_pared_d(u, v):  # u from the back corner towards the front-right 0..1
        return p(VA, VL, (-VA[0] * u, -VA[1] * u), (0, VH[1] * v))
    vidrio = "#FFFFFF" if resaltado != "paredes" else "#FBE3D2"
    c.append(f'<polygon points="{pts(en_pared_i(0.22, 0.38), en_pared_i(0.62, 0.38), en_pared_i(0.62, 0.8), en_pared_i(0.22, 0.8))}" fill="{vidrio}" stroke="{AZUL_OSCURO}" stroke-width="1.4"/>')
    m1, m2 = en_pared_i(0.42, 0.38), en_pared_i(0.42, 0.8)
    c.append(f'<line x1="{m1[0]:.1f}" y1="{m1[1]:.1f}" x2="{m2[0]:.1f}" y2="{m2[1]:.1f}" stroke="{AZUL_OSCURO}" stroke-width="1.2"/>')
    puerta = mezcla(pared_d, AZUL_OSCURO, 0.22)
    c.append(f'<polygon points="{pts(en_pared_d(0.55, 0), en_pared_d(0.8, 0), en_pared_d(0.8, 0.62), en_pared_d(0.55, 0.62))}" fill="{puerta}" stroke="{AZUL_OSCURO}" stroke-width="1.2"/>')
    # the ceiling, seen from below through the open front: a band along the two back walls' tops when not
    # in use, the whole ceiling with its boards when it is the surface in use
    techo = [p(VH), p(VA, VH), p(VA, VL, VH), p(VL, VH)]
    if resaltado in ("techo", "terminada"):
        color = NARANJA if resaltado == "techo" else "#9FB6D6"
        c.append(f'<polygon points="{pts(*techo)}" fill="{color}"/>')
        junta = mezcla(color, "#FFFFFF", 0.45)
        for i in range(1, 6):
            t = i / 6
            a = p(VH, (VL[0] * t, VL[1] * t))
            b = p(VH, VA, (VL[0] * t, VL[1] * t))
            c.append(f'<line x1="{a[0]:.1f}" y1="{a[1]:.1f}" x2="{b[0]:.1f}" y2="{b[1]:.1f}" stroke="{junta}" stroke-width="1.2"/>')
            a = p(VH, (VA[0] * t, VA[1] * t))
            b = p(VH, VL, (VA[0] * t, VA[1] * t))
            c.append(f'<line x1="{a[0]:.1f}" y1="{a[1]:.1f}" x2="{b[0]:.1f}" y2="{b[1]:.1f}" stroke="{junta}" stroke-width="1.2"/>')
        c.append(f'<polygon points="{pts(*techo)}" fill="none" stroke="{AZUL_OSCURO}" stroke-width="2"/>')
    else:
        c.append(f'<polyline points="{pts(p(VH), p(VA, VH), p(VA, VL, VH), p(VL, VH), p(VH))}" fill="none" stroke="{AZUL}" stroke-width="1.4" stroke-dasharray="6,4"/>')
    # edges
    c.append(f'<polyline points="{pts(p(VA, VH), p(VA), p(), p(VL), p(VL, VH))}" fill="none" stroke="{AZUL_OSCURO}" stroke-width="2" stroke-linejoin="round"/>')
    c.append(f'<polyline points="{pts(p(VA), p(VA, VL), p(VL))}" fill="none" stroke="{AZUL_OSCURO}" stroke-width="1.4"/>')
    c.append(f'<polyline points="{pts(p(VA, VH), p(VA, VL, VH), p(VL, VH))}" fill="none" stroke="{AZUL_OSCURO}" stroke-width="1.4"/>')
    c.append(f'<line x1="{p(VA, VL)[0]:.1f}" y1="{p(VA, VL)[1]:.1f}" x2="{p(VA, VL, VH)[0]:.1f}" y2="{p(VA, VL, VH)[1]:.1f}" stroke="{AZUL_OSCURO}" stroke-width="1.4"/>')
    c.append(f'<line x1="{O[0]}" y1="{O[1]}" x2="{p(VH)[0]}" y2="{p(VH)[1]}" stroke="{AZUL}" stroke-width="1.4" stroke-dasharray="6,4"/>')
    # dimension arrows beside the measured edges
    cota = NARANJA if resaltado == "entera" else AZUL
    a0, a1 = p((-8, 14)), p(VA, (-8, 14))
    c.append(flecha(a0[0], a0[1], a1[0], a1[1], cota))
    l0, l1 = p((8, 14)), p(VL, (8, 14))
    c.append(flecha(l0[0], l0[1], l1[0], l1[1], cota))
    h0, h1 = p(VA, (-14, 0)), p(VA, VH, (-14, 0))
    c.append(flecha(h0[0], h0[1], h1[0], h1[1], cota))
    if insignia == "aviso":
        c.append(f'<path d="M392 18 L422 72 Q423 76 419 76 H365 Q361 76 362 72 Z" fill="{ROJO}" stroke="{mezcla(ROJO, "#000000", 0.25)}" stroke-width="2" stroke-linejoin="round"/>')
        c.append(f'<rect x="388.5" y="34" width="7" height="24" rx="3" fill="#FFFFFF"/>')
        c.append(f'<circle cx="392" cy="66" r="4" fill="#FFFFFF"/>')
    elif resaltado == "terminada":
        c.append(f'<circle cx="392" cy="46" r="26" fill="{VERDE}"/>')
        c.append(f'<polyline points="379,47 389,57 406,36" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>')
    return svg(ANCHO_IMG, ALTO_IMG, "".join(c))


def globo():
    c = (f'<path d="M8 6 H56 Q62 6 62 12 V40 Q62 46 56 46 H26 L14 58 L16 46 H8 Q2 46 2 40 V12 Q2 6 8 6 Z" '
         f'fill="{AZUL}" stroke="{AZUL_OSCURO}" stroke-width="2"/>'
         f'<circle cx="19" cy="26" r="4.5" fill="#FFFFFF"/><circle cx="32" cy="26" r="4.5" fill="#FFFFFF"/>'
         f'<circle cx="45" cy="26" r="4.5" fill="#FFFFFF"/>')
    return svg(64, 64, c, fondo=None)


def atencion(color):
    c = (f'<path d="M32 5 L61 56 Q62 60 58 60 H6 Q2 60 3 56 Z" fill="{color}" stroke="{mezcla(color, "#000000", 0.25)}" '
         f'stroke-width="2" stroke-linejoin="round"/>'
         f'<rect x="28.5" y="20" width="7" height="24" rx="3" fill="#FFFFFF"/>'
         f'<circle cx="32" cy="51" r="4" fill="#FFFFFF"/>')
    return svg(64, 64, c, fondo=None)


def ok():
    c = (f'<circle cx="32" cy="32" r="29" fill="{VERDE}" stroke="{mezcla(VERDE, "#000000", 0.25)}" stroke-width="2"/>'
         f'<polyline points="17,33 28,44 47,21" fill="none" stroke="#FFFFFF" stroke-width="8" '
         f'stroke-linecap="round" stroke-linejoin="round"/>')
    return svg(64, 64, c, fondo=None)


def buenas_practicas():
    c = (f'<rect x="1" y="1" width="298" height="62" rx="10" fill="{GRIS_AZUL}" stroke="{AZUL}" stroke-width="2"/>'
         f'<circle cx="34" cy="32" r="22" fill="{VERDE}"/>'
         f'<circle cx="34" cy="32" r="16" fill="none" stroke="#FFFFFF" stroke-width="2"/>'
         f'<polyline points="26,33 32,39 43,26" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>'
         f'<text x="68" y="28" font-family="{FUENTE}" font-size="15" font-weight="bold" fill="{AZUL_OSCURO}">Buenas prácticas</text>'
         f'<text x="68" y="48" font-family="{FUENTE}" font-size="12" fill="{AZUL}">Acústica de recintos · DB-HR</text>')
    return svg(300, 64, c, fondo=None)


def butaca():
    """A seat seen from the side and in front, with arrows for its length, its width and the aisle."""
    c = []
    c.append(f'<rect x="-2" y="-2" width="424" height="304" fill="#F4F6FA" stroke="none"/>')
    c.append(f'<polygon points="0,250 420,250 420,300 0,300" fill="#E3E8F0"/>')

    def asiento(x, y, escala=1.0, color=AZUL):
        s = escala
        oscuro = mezcla(color, "#000000", 0.3)
        claro = mezcla(color, "#FFFFFF", 0.25)
        return (f'<rect x="{x}" y="{y - 120 * s}" width="{18 * s}" height="{110 * s}" rx="{6 * s}" fill="{oscuro}"/>'
                f'<rect x="{x + 4 * s}" y="{y - 62 * s}" width="{78 * s}" height="{18 * s}" rx="{6 * s}" fill="{claro}"/>'
                f'<rect x="{x + 2 * s}" y="{y - 128 * s}" width="{22 * s}" height="{74 * s}" rx="{8 * s}" fill="{color}"/>'
                f'<rect x="{x + 14 * s}" y="{y - 46 * s}" width="{8 * s}" height="{46 * s}" fill="#59657A"/>'
                f'<rect x="{x + 64 * s}" y="{y - 46 * s}" width="{8 * s}" height="{46 * s}" fill="#59657A"/>'
                f'<rect x="{x + 8 * s}" y="{y - 4 * s}" width="{70 * s}" height="{5 * s}" fill="#59657A"/>')
    # two rows of seats seen from the side
    c.append(asiento(40, 250))
    c.append(asiento(200, 250))
    # length of a seat: from its back to its front
    c.append(flecha(40, 268, 122, 268, NARANJA))
    # aisle: from the front of one seat to the back of the next
    c.append(flecha(124, 268, 198, 268, NARANJA))
    # width of a seat: drawn on a seat seen from the front, on the right
    c.append(f'<rect x="318" y="120" width="70" height="72" rx="10" fill="{AZUL}"/>'
             f'<rect x="312" y="186" width="82" height="20" rx="6" fill="{mezcla(AZUL, "#FFFFFF", 0.25)}"/>'
             f'<rect x="320" y="206" width="8" height="44" fill="#59657A"/><rect x="378" y="206" width="8" height="44" fill="#59657A"/>')
    c.append(flecha(312, 100, 394, 100, NARANJA))
    c.append(f'<text x="210" y="30" font-family="{FUENTE}" font-size="14" font-weight="bold" fill="{AZUL_OSCURO}" text-anchor="middle">Medidas de las butacas (cm)</text>')
    return svg(420, 300, "".join(c), fondo="#F4F6FA")


def disposicion(tipo):
    """A floor seen from above with a block of seats centred, against a wall or in a corner."""
    W, H = 180, 140
    c = [
         f'<rect x="10" y="10" width="{W - 20}" height="{H - 20}" fill="{GRIS_AZUL}" stroke="{AZUL_OSCURO}" stroke-width="3"/>']
    filas, columnas = 4, 6
    bw, bh = 72, 52
    if tipo == "centradas":
        x0, y0 = (W - bw) / 2, (H - bh) / 2
    elif tipo == "pared":
        x0, y0 = (W - bw) / 2, 12
    else:
        x0, y0 = 12, 12
    c.append(f'<rect x="{x0 - 6}" y="{y0 - 6 if tipo == "centradas" else y0}" width="{bw + (12 if tipo != "esquina" else 6)}" '
             f'height="{bh + (12 if tipo == "centradas" else 6)}" fill="{NARANJA_SUAVE}"/>')
    for f in range(filas):
        for k in range(columnas):
            x = x0 + k * (bw / columnas) + 1.5
            y = y0 + f * (bh / filas) + 2
            c.append(f'<rect x="{x:.1f}" y="{y:.1f}" width="{bw / columnas - 3:.1f}" height="{bh / filas - 6:.1f}" rx="2" fill="{NARANJA}"/>')
    return svg(W, H, "".join(c))


def escribe(nombre, contenido):
    os.makedirs(FUENTES, exist_ok=True)
    ruta = os.path.join(FUENTES, nombre)
    with open(ruta, "w", encoding="utf-8") as f:
        f.write(contenido)
    return ruta


def renderiza(fuente, destino, transparente=False):
    os.makedirs(os.path.dirname(destino), exist_ok=True)
    fondo = ["-background", "none"] if transparente else ["-background", "white"]
    args = ["convert", "-density", "192"] + fondo + [fuente, "-resize", "50%"]
    if not transparente:
        args += ["-flatten", "-quality", "92"]
    else:
        args = args[:1] + args[1:] + []
    subprocess.run(args + [destino], check=True)


def main():
    for nombre, resaltado in (("CasaEntera", "entera"), ("CasaTecho", "techo"), ("CasaParedes", "paredes"),
                              ("CasaSuelo", "suelo"), ("CasaTerminada", "terminada")):
        renderiza(escribe(nombre + ".svg", casa(resaltado)), os.path.join(CASA, nombre + ".jpg"))
    renderiza(escribe("CasaNoCumple.svg", casa("terminada", "aviso")), os.path.join(CASA, "CasaNoCumple.jpg"))
    renderiza(escribe("Butaca.svg", butaca()), os.path.join(CASA, "Butaca.jpg"))
    for nombre, tipo in (("ButacasCentradas", "centradas"), ("ButacasPared", "pared"), ("ButacasEsquina", "esquina")):
        renderiza(escribe(nombre + ".svg", disposicion(tipo)), os.path.join(CASA, nombre + ".jpg"))
    for nombre, contenido in (("Globo", globo()), ("Atencion", atencion("#E8A33D")), ("Cuidado", atencion(ROJO)),
                              ("Ok", ok()), ("BuenasPracticas", buenas_practicas())):
        renderiza(escribe(nombre + ".svg", contenido), os.path.join(GUIA, nombre + ".png"), transparente=True)


if __name__ == "__main__":
    main()
