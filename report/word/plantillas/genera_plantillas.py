#!/usr/bin/env python3
"""Writes the XML sources of the four report templates (one folder per template, the parts of a .docx).

The build packs each folder into Datos/<Plantilla>.docx. Run this script after changing it and commit
the folders it writes, so that every change to a template is a readable diff:

    python3 report/word/plantillas/genera_plantillas.py

Bookmarks are named "MarcadorNNN" (three digits). The report addresses bookmark N as the N-th member of
the document's bookmark collection, which lists the names in alphabetical order; the zero-padded names
make that order the numeric one wherever the bookmarks stand on the page. Numbers that a template does
not use (12 to 15 and the picture's number in the templates without a product) are present as empty
bookmarks at the end of the summary page, so that every later number keeps its place in the collection.
"""

import os
import shutil
import subprocess
from xml.sax.saxutils import escape

AQUI = os.path.dirname(os.path.abspath(__file__))

AZUL = "1F3A68"
AZUL_MEDIO = "2F5D9B"
GRIS_AZULADO = "E8EEF6"
NARANJA = "E07B39"
BORDE = "8FA3C2"

# A4, margins of 2 cm (twips).
ANCHO_PAGINA, ALTO_PAGINA, MARGEN = 11906, 16838, 1134
ANCHO_TEXTO = ANCHO_PAGINA - 2 * MARGEN  # 9638
EMU_POR_TWIP = 635

NS = (
    'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" '
    'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" '
    'xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing" '
    'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" '
    'xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture"'
)

AVISO_1 = (
    "MONTEVAR, S.A. pone a disposición de sus clientes la herramienta VELTOR® KAI HR con la única finalidad "
    "de prestar una ayuda para conocer el alcance de las exigencias del RD 1371/2007, de 19 de octubre "
    '"DB-HR  de Protección frente al ruido"  respecto de sus instalaciones.'
)
AVISO_2 = (
    "MONTEVAR, S.A. no se responsabiliza del  uso incorrecto o erróneo que pueda hacerse de la citada "
    "herramienta."
)
TITULO = (
    "INFORME DEL ACONDICIONAMIENTO ACÚSTICO DEL RECINTO CONFORME A LAS EXIGENCIAS DEL DB-HR DEL CTE"
)


# ---------------------------------------------------------------------------------------------- runs
def rpr(negrita=False, cursiva=False, color=None, tam=None, sub=False, sup=False):
    partes = []
    if negrita:
        partes.append("<w:b/>")
    if cursiva:
        partes.append("<w:i/>")
    if color:
        partes.append(f'<w:color w:val="{color}"/>')
    if tam:
        partes.append(f'<w:sz w:val="{tam}"/><w:szCs w:val="{tam}"/>')
    if sub:
        partes.append('<w:vertAlign w:val="subscript"/>')
    if sup:
        partes.append('<w:vertAlign w:val="superscript"/>')
    return f"<w:rPr>{''.join(partes)}</w:rPr>" if partes else ""


def t(texto, **formato):
    """A run of text. "_{x}" writes x as a subscript (αm, St, AO,m)."""
    salida = []
    resto = texto
    while resto:
        i = resto.find("_{")
        if i < 0:
            salida.append((resto, False))
            break
        if i > 0:
            salida.append((resto[:i], False))
        j = resto.index("}", i)
        salida.append((resto[i + 2 : j], True))
        resto = resto[j + 1 :]
    runs = []
    for trozo, es_sub in salida:
        runs.append(
            f"<w:r>{rpr(sub=es_sub, **formato)}"
            f'<w:t xml:space="preserve">{escape(trozo)}</w:t></w:r>'
        )
    return "".join(runs)


def marcador(n):
    """An empty bookmark: the report writes its text here."""
    return f'<w:bookmarkStart w:id="{n}" w:name="Marcador{n:03d}"/><w:bookmarkEnd w:id="{n}"/>'


def marcador_con(n, texto):
    """A bookmark holding a fixed text of the form, which the report does not change."""
    return (
        f'<w:bookmarkStart w:id="{n}" w:name="Marcador{n:03d}"/>{t(texto)}<w:bookmarkEnd w:id="{n}"/>'
    )


def p(contenido="", estilo=None, alineacion=None, antes=None, despues=None, marca=None, extra=""):
    ppr = []
    if estilo:
        ppr.append(f'<w:pStyle w:val="{estilo}"/>')
    ppr.append(extra)
    if antes is not None or despues is not None:
        atr = ""
        if antes is not None:
            atr += f' w:before="{antes}"'
        if despues is not None:
            atr += f' w:after="{despues}"'
        ppr.append(f"<w:spacing{atr}/>")
    if alineacion:
        ppr.append(f'<w:jc w:val="{alineacion}"/>')
    if marca:
        ppr.append(marca)
    return f"<w:p><w:pPr>{''.join(ppr)}</w:pPr>{contenido}</w:p>"


def salto_pagina():
    return '<w:p><w:r><w:br w:type="page"/></w:r></w:p>'


# -------------------------------------------------------------------------------------------- tables
def celda(contenido, ancho, sombra=None, span=1, vmerge=None, alinea="left", estilo="Celda", valign="center"):
    tcpr = [f'<w:tcW w:w="{ancho}" w:type="dxa"/>']
    if span > 1:
        tcpr.append(f'<w:gridSpan w:val="{span}"/>')
    if vmerge == "inicio":
        tcpr.append('<w:vMerge w:val="restart"/>')
    elif vmerge == "sigue":
        tcpr.append("<w:vMerge/>")
    if sombra:
        tcpr.append(f'<w:shd w:val="clear" w:color="auto" w:fill="{sombra}"/>')
    tcpr.append(f'<w:vAlign w:val="{valign}"/>')
    if isinstance(contenido, list):
        parrafos = "".join(p(c, estilo=estilo, alineacion=alinea) for c in contenido)
    else:
        parrafos = p(contenido, estilo=estilo, alineacion=alinea)
    return f"<w:tc><w:tcPr>{''.join(tcpr)}</w:tcPr>{parrafos}</w:tc>"


def fila(celdas, cabecera=False, alto=None, no_partir=True):
    trpr = []
    if cabecera:
        trpr.append("<w:tblHeader/>")
    if no_partir:
        trpr.append("<w:cantSplit/>")
    if alto:
        trpr.append(f'<w:trHeight w:val="{alto}"/>')
    return f"<w:tr><w:trPr>{''.join(trpr)}</w:trPr>{''.join(celdas)}</w:tr>"


def tabla(columnas, filas, bordes=True, sangria=0):
    borde = (
        f'w:val="single" w:sz="4" w:space="0" w:color="{BORDE}"' if bordes else 'w:val="nil"'
    )
    tblpr = (
        f'<w:tblPr><w:tblW w:w="{sum(columnas)}" w:type="dxa"/>'
        f'<w:tblInd w:w="{sangria}" w:type="dxa"/>'
        f"<w:tblBorders><w:top {borde}/><w:left {borde}/><w:bottom {borde}/><w:right {borde}/>"
        f"<w:insideH {borde}/><w:insideV {borde}/></w:tblBorders>"
        '<w:tblLayout w:type="fixed"/>'
        '<w:tblCellMar><w:top w:w="28" w:type="dxa"/><w:left w:w="85" w:type="dxa"/>'
        '<w:bottom w:w="28" w:type="dxa"/><w:right w:w="85" w:type="dxa"/></w:tblCellMar>'
        '<w:tblLook w:val="0000"/></w:tblPr>'
    )
    grid = "<w:tblGrid>" + "".join(f'<w:gridCol w:w="{c}"/>' for c in columnas) + "</w:tblGrid>"
    return f"<w:tbl>{tblpr}{grid}{''.join(filas)}</w:tbl>"


# ------------------------------------------------------------------------------------- picture runs
def dibujo(id_relacion, ancho_emu, alto_emu, id_dibujo, nombre):
    return (
        "<w:r><w:drawing>"
        '<wp:inline distT="0" distB="0" distL="0" distR="0">'
        f'<wp:extent cx="{ancho_emu}" cy="{alto_emu}"/>'
        f'<wp:docPr id="{id_dibujo}" name="{nombre}"/>'
        '<wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect="1"/></wp:cNvGraphicFramePr>'
        '<a:graphic><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/picture">'
        f'<pic:pic><pic:nvPicPr><pic:cNvPr id="0" name="{nombre}"/><pic:cNvPicPr/></pic:nvPicPr>'
        f'<pic:blipFill><a:blip r:embed="{id_relacion}"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>'
        f'<pic:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="{ancho_emu}" cy="{alto_emu}"/></a:xfrm>'
        '<a:prstGeom prst="rect"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>'
        "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r>"
    )


# ---------------------------------------------------------------------------------------- the pages
def cabecera_informe():
    ancho = ANCHO_TEXTO * EMU_POR_TWIP
    alto = ancho * 30 // 638
    return (
        p(t(TITULO), estilo="Titulo")
        + p(dibujo("rIdBanner", ancho, alto, 1, "Banner VELTOR KAI"), alineacion="center", antes=0, despues=200)
    )


def filas_datos(filas, ancho_etiqueta=2900):
    """A two-column table of label and value; value is a list of runs and bookmarks."""
    ancho_valor = ANCHO_TEXTO - ancho_etiqueta
    salida = []
    for etiqueta, valor in filas:
        salida.append(
            fila(
                [
                    celda(t(etiqueta, negrita=True, color=AZUL), ancho_etiqueta, sombra=GRIS_AZULADO,
                          estilo="Dato", valign="top"),
                    celda(valor, ancho_valor, estilo="Dato", valign="top"),
                ],
                no_partir=False,
            )
        )
    return tabla([ancho_etiqueta, ancho_valor], salida)


def seccion(texto):
    return p(t(texto), estilo="Seccion")


def subtitulo(texto):
    return p(t(texto), estilo="Subseccion")


def avisos(marcadores_libres=()):
    libres = "".join(marcador(n) for n in marcadores_libres)
    return (
        p(t(AVISO_1), estilo="Aviso", marca=None, extra=(
            f'<w:pBdr><w:top w:val="single" w:sz="4" w:space="6" w:color="{BORDE}"/></w:pBdr>'),
          antes=360)
        + p(t(AVISO_2) + libres, estilo="Aviso")
    )


def marcador_nombrado(nombre, ident):
    """An empty bookmark addressed by name: it sorts after every numbered one, so no number moves."""
    return f'<w:bookmarkStart w:id="{ident}" w:name="{nombre}"/><w:bookmarkEnd w:id="{ident}"/>'


IDENTIFICACION = ["Proyecto", "Recinto", "Emplazamiento", "Promotor", "Autor", "Fecha"]


def datos_proyecto():
    """The project's identification, first on the first page."""
    return seccion("DATOS DEL PROYECTO") + filas_datos(
        [(etiqueta, marcador_nombrado(f"MarcadorProyecto{i + 1}", 900 + i))
         for i, etiqueta in enumerate(IDENTIFICACION)]
    )


def pagina_resumen(completa, marcadores_libres):
    cuerpo = [cabecera_informe(), datos_proyecto()]
    letra = (lambda x, texto: f"{x}) {texto}") if completa else (lambda x, texto: texto)
    cuerpo.append(seccion(letra("A", "DESCRIPCIÓN DEL RECINTO")))
    cuerpo.append(
        filas_datos(
            [
                ("Ancho", marcador(1) + t(" m")),
                ("Largo", marcador(2) + t(" m")),
                ("Alto", marcador(3) + t(" m")),
                ("Volumen", marcador(4) + t(" m³")),
                ("Forma del recinto", t("Prismática o asemejable.")),
                ("Tipo de recinto", marcador(5)),
                ("Método de cálculo", marcador(6)),
                ("Exigencia aplicable", marcador(7)),
            ]
        )
    )
    cuerpo.append(seccion(letra("B", "SITUACIÓN INICIAL DEL RECINTO")))
    cuerpo.append(
        filas_datos(
            [
                ("Resultado del cálculo inicial", marcador(8)),
                ("Revestimientos iniciales del techo", marcador(9)),
                ("Revestimientos iniciales del suelo", marcador(10)),
                ("Revestimientos iniciales de las paredes", marcador(11)),
            ]
        )
    )
    if completa:
        cuerpo.append(seccion("C) SITUACIÓN FINAL DEL RECINTO CON APLICACIÓN DEL PRODUCTO VELTOR® KAI"))
        cuerpo.append(
            filas_datos(
                [
                    ("Resultado del cálculo final", marcador(12)),
                    ("Revestimientos finales del techo", marcador(13)),
                    ("Revestimientos finales del suelo", marcador(14)),
                    ("Revestimientos finales de las paredes", marcador(15)),
                ]
            )
        )
        cuerpo.append(
            p(
                t(
                    "Con el tratamiento del techo descrito en el apartado C el recinto cumple la exigencia de "
                    "acondicionamiento acústico aplicable. La justificación se detalla en la ficha adjunta."
                ),
                estilo="Nota",
            )
        )
    else:
        cuerpo.append(
            p(
                t(
                    "Con sus revestimientos actuales el recinto cumple la exigencia de acondicionamiento "
                    "acústico aplicable, sin necesidad de actuación. La justificación se detalla en la ficha "
                    "adjunta."
                ),
                estilo="Nota",
            )
        )
    cuerpo.append(avisos(marcadores_libres))
    return "".join(cuerpo)


def pagina_caracteristicas(n):
    return (
        salto_pagina()
        + p(t("CARACTERÍSTICAS TÉCNICAS DEL PRODUCTO VELTOR® KAI ELEGIDO"), estilo="Titulo")
        + p(t("Hoja técnica del producto del catálogo VELTOR® KAI aplicado en el techo del recinto."),
            estilo="Nota", alineacion="center")
        + p(marcador(n), alineacion="center", antes=240)
    )


def titulo_ficha(titulo, subtitulo_ficha):
    return p(t(titulo), estilo="Titulo") + p(t(subtitulo_ficha), estilo="Nota", alineacion="center", despues=200)


# Columns of form L.3: Elemento | Acabado | S | α500 | α1000 | α2000 | αm | A
COL_L3 = [1200, 2700, 850, 850, 850, 850, 850, 1488]


def filas_superficie(nombre, bloques):
    """Six rows of a surface; bloques lists the first bookmark of each row (seven cells in a row)."""
    filas = []
    for i, primero in enumerate(bloques):
        celdas = [
            celda(t(nombre, negrita=True, color=AZUL) if i == 0 else "", COL_L3[0], sombra=GRIS_AZULADO,
                  vmerge="inicio" if i == 0 else "sigue", alinea="center")
        ]
        for k in range(7):
            alinea = "left" if k == 0 else "center"
            celdas.append(celda(marcador(primero + k), COL_L3[k + 1], alinea=alinea))
        filas.append(fila(celdas, alto=300))
    return filas


def ficha_general():
    cab = GRIS_AZULADO
    h = lambda texto: t(texto, negrita=True, color=AZUL)
    cuerpo = [
        salto_pagina(),
        titulo_ficha(
            "FICHA JUSTIFICATIVA DEL MÉTODO GENERAL",
            "Tiempo de reverberación y absorción acústica. Documento Básico DB-HR, ficha L.3",
        ),
        tabla(
            [2000, 3600, 2400, 1638],
            [
                fila(
                    [
                        celda(h("Tipo de recinto"), 2000, sombra=cab),
                        celda(marcador(16), 3600),
                        celda(h("Volumen, V (m³)"), 2400, sombra=cab),
                        celda(marcador(17), 1638, alinea="center"),
                    ]
                )
            ],
        ),
        p("", despues=0),
    ]
    filas = [
        fila(
            [
                celda(h("Elemento"), COL_L3[0], sombra=cab, vmerge="inicio", alinea="center"),
                celda(h("Acabado"), COL_L3[1], sombra=cab, vmerge="inicio", alinea="center"),
                celda(h("Área, S (m²)"), COL_L3[2], sombra=cab, vmerge="inicio", alinea="center"),
                celda(h("Coeficiente de absorción acústica, α"), sum(COL_L3[3:7]), sombra=cab, span=4,
                      alinea="center"),
                celda(h("Absorción acústica, α_{m}·S (m²)"), COL_L3[7], sombra=cab, vmerge="inicio",
                      alinea="center"),
            ],
            cabecera=True,
        ),
        fila(
            [
                celda("", COL_L3[0], sombra=cab, vmerge="sigue"),
                celda("", COL_L3[1], sombra=cab, vmerge="sigue"),
                celda("", COL_L3[2], sombra=cab, vmerge="sigue"),
                celda(h("500 Hz"), COL_L3[3], sombra=cab, alinea="center"),
                celda(h("1000 Hz"), COL_L3[4], sombra=cab, alinea="center"),
                celda(h("2000 Hz"), COL_L3[5], sombra=cab, alinea="center"),
                celda(h("α_{m}"), COL_L3[6], sombra=cab, alinea="center"),
                celda("", COL_L3[7], sombra=cab, vmerge="sigue"),
            ],
            cabecera=True,
        ),
    ]
    filas += filas_superficie("Suelo", [18, 25, 32, 126, 133, 140])
    filas += filas_superficie("Techo", [39, 46, 53, 147, 154, 161])
    filas += filas_superficie("Paramentos", [60, 67, 74, 81, 88, 95])
    # Objects (seats).
    filas.append(
        fila(
            [
                celda(h("Objetos"), COL_L3[0], sombra=cab, vmerge="inicio", alinea="center"),
                celda(h("Tipo"), COL_L3[1], sombra=cab, alinea="center"),
                celda(h("N"), COL_L3[2], sombra=cab, alinea="center"),
                celda(h("A_{O} 500 Hz"), COL_L3[3], sombra=cab, alinea="center"),
                celda(h("A_{O} 1000 Hz"), COL_L3[4], sombra=cab, alinea="center"),
                celda(h("A_{O} 2000 Hz"), COL_L3[5], sombra=cab, alinea="center"),
                celda(h("A_{O,m}"), COL_L3[6], sombra=cab, alinea="center"),
                celda(h("N·A_{O,m} (m²)"), COL_L3[7], sombra=cab, alinea="center"),
            ]
        )
    )
    filas.append(
        fila(
            [
                celda("", COL_L3[0], sombra=cab, vmerge="sigue"),
                celda([marcador(102), marcador(103)], COL_L3[1]),
                celda(marcador(104), COL_L3[2], alinea="center"),
                celda(marcador(105), COL_L3[3], alinea="center"),
                celda(marcador(106), COL_L3[4], alinea="center"),
                celda(marcador(107), COL_L3[5], alinea="center"),
                celda(marcador(108), COL_L3[6], alinea="center"),
                celda(marcador(109), COL_L3[7], alinea="center"),
            ],
            alto=420,
        )
    )
    # Air: the attenuation coefficient m of the basic document and 4·m, then the air's absorption.
    filas.append(
        fila(
            [
                celda(h("Aire ⁽¹⁾"), COL_L3[0], sombra=cab, vmerge="inicio", alinea="center"),
                celda(t("Coeficiente de atenuación del aire, m (m⁻¹)"), COL_L3[1] + COL_L3[2], span=2),
                celda(marcador_con(110, "0,003"), COL_L3[3], alinea="center"),
                celda(marcador_con(111, "0,005"), COL_L3[4], alinea="center"),
                celda(marcador_con(112, "0,010"), COL_L3[5], alinea="center"),
                celda(marcador_con(113, "0,006"), COL_L3[6], alinea="center"),
                celda(h("4·m_{m}·V (m²)"), COL_L3[7], sombra=cab, alinea="center"),
            ]
        )
    )
    filas.append(
        fila(
            [
                celda("", COL_L3[0], sombra=cab, vmerge="sigue"),
                celda(t("Absorción del aire, 4·m (m⁻¹)"), COL_L3[1] + COL_L3[2], span=2),
                celda(marcador_con(114, "0,012"), COL_L3[3], alinea="center"),
                celda(marcador_con(115, "0,020"), COL_L3[4], alinea="center"),
                celda(marcador_con(116, "0,040"), COL_L3[5], alinea="center"),
                celda(marcador_con(117, "0,024"), COL_L3[6], alinea="center"),
                celda(marcador(118), COL_L3[7], alinea="center"),
            ]
        )
    )
    # The sum of the absorptions and the resulting absorption: the sum, divided by the safety coefficient
    # k when it applies (the final situation with a product).
    filas.append(
        fila(
            [
                celda(
                    h("Suma de absorciones, Σ = Σ α_{m,i}·S_{i} + Σ N_{j}·A_{O,m,j} + 4·m_{m}·V (m²)"),
                    sum(COL_L3[:7]), sombra=cab, span=7, alinea="right"),
                celda(marcador(168), COL_L3[7], alinea="center"),
            ]
        )
    )
    filas.append(
        fila(
            [
                celda(h("Absorción acústica resultante, A = Σ / k (m²) ⁽³⁾"), sum(COL_L3[:6]), sombra=cab,
                      span=6, alinea="right"),
                celda(t("k = ") + marcador(169), COL_L3[6], alinea="center"),
                celda(t("", negrita=True) + marcador(119), COL_L3[7], alinea="center"),
            ]
        )
    )
    filas.append(
        fila(
            [
                celda(h("Tiempo de reverberación resultante, T = 0,16·V/A (s)"), sum(COL_L3[:7]), sombra=cab,
                      span=7, alinea="right"),
                celda(marcador(120), COL_L3[7], alinea="center"),
            ]
        )
    )
    cuerpo.append(tabla(COL_L3, filas))
    cuerpo.append(p(t("⁽¹⁾ La absorción del aire sólo se tiene en cuenta en recintos de volumen igual o mayor que "
                      "250 m³."), estilo="Nota", despues=0))
    cuerpo.append(p(marcador(170), estilo="Nota", despues=0))
    cuerpo.append(p(t("⁽³⁾ k: coeficiente de seguridad, aplicado a la situación final con el producto; sin producto, "
                      "A = Σ."), estilo="Nota"))
    cuerpo.append(subtitulo("Comprobación de la exigencia"))
    col = [4638, 2000, 600, 2400]
    cuerpo.append(
        tabla(
            col,
            [
                fila(
                    [
                        celda(h("Recinto"), col[0], sombra=cab, alinea="center"),
                        celda(h("Características de proyecto"), col[1], sombra=cab, alinea="center"),
                        celda("", col[2], sombra=cab),
                        celda(h("Exigidas"), col[3], sombra=cab, alinea="center"),
                    ]
                ),
                fila(
                    [
                        celda(t("Zonas comunes: absorción acústica, A (m²)"), col[0]),
                        celda(marcador(121), col[1], alinea="center"),
                        celda(t("≥", negrita=True), col[2], alinea="center"),
                        celda(t("0,2·V = ") + marcador(122), col[3], alinea="center"),
                    ]
                ),
                fila(
                    [
                        celda(t("Aulas, salas de conferencias, restaurantes y comedores: tiempo de "
                                "reverberación, T (s)"), col[0]),
                        celda(marcador(123), col[1], alinea="center"),
                        celda(t("≤", negrita=True), col[2], alinea="center"),
                        celda(marcador(124), col[3], alinea="center"),
                    ]
                ),
            ],
        )
    )
    return "".join(cuerpo)


def ficha_simplificada():
    cab = GRIS_AZULADO
    h = lambda texto: t(texto, negrita=True, color=AZUL)
    col = [4238, 1700, 1850, 1850]
    filas = [
        fila(
            [
                celda(h("Tipo de recinto"), col[0], sombra=cab, alinea="center"),
                celda(h("Altura libre, h (m)"), col[1], sombra=cab, alinea="center"),
                celda(h("Área del techo, S_{t} (m²)"), col[2], sombra=cab, alinea="center"),
                celda(h("Coeficiente de absorción acústica medio del techo, α_{m,t}"), col[3], sombra=cab,
                      alinea="center"),
            ],
            cabecera=True,
        )
    ]
    for texto, primero in (
        ("Aulas y salas de conferencias vacías (sin ocupación y sin mobiliario), de volumen hasta 350 m³", 16),
        ("Aulas y salas de conferencias vacías, incluyendo el total de las butacas tapizadas, de volumen "
         "hasta 350 m³", 19),
        ("Restaurantes y comedores vacíos", 22),
    ):
        filas.append(
            fila(
                [
                    celda(t(texto), col[0]),
                    celda(marcador(primero), col[1], alinea="center"),
                    celda(marcador(primero + 1), col[2], alinea="center"),
                    celda(marcador(primero + 2), col[3], alinea="center"),
                ],
                alto=520,
            )
        )
    filas.append(
        fila(
            [
                celda(h("Absorción acústica del techo, Σ α_{m,i}·S_{i} = α_{m,t}·S_{t} (m²)"),
                      sum(col[:3]), sombra=cab, span=3, alinea="right"),
                celda(marcador(25), col[3], alinea="center"),
            ]
        )
    )
    return (
        salto_pagina()
        + titulo_ficha(
            "FICHA JUSTIFICATIVA DEL MÉTODO SIMPLIFICADO",
            "Tiempo de reverberación: tratamiento absorbente uniforme del techo. Documento Básico DB-HR, "
            "ficha L.4",
        )
        + tabla(col, filas)
        + p(
            t(
                "El método simplificado es aplicable a recintos de forma prismática o asemejable cuyo techo "
                "recibe un tratamiento absorbente uniforme. El coeficiente de absorción acústica medio del "
                "techo se obtiene como la media de los coeficientes de absorción a 500, 1000 y 2000 Hz."
            ),
            estilo="Nota",
        )
    )


def documento(completa, general):
    if completa:
        libres = []
        imagen = 125 if general else 26
    else:
        libres = [12, 13, 14, 15] + ([125] if general else [])
        imagen = None
    cuerpo = pagina_resumen(completa, libres)
    if imagen:
        cuerpo += pagina_caracteristicas(imagen)
    cuerpo += ficha_general() if general else ficha_simplificada()
    seccion_final = (
        "<w:sectPr>"
        '<w:headerReference w:type="default" r:id="rIdCabecera"/>'
        '<w:footerReference w:type="default" r:id="rIdPie"/>'
        f'<w:pgSz w:w="{ANCHO_PAGINA}" w:h="{ALTO_PAGINA}"/>'
        f'<w:pgMar w:top="1418" w:right="{MARGEN}" w:bottom="1134" w:left="{MARGEN}" w:header="567" '
        'w:footer="567" w:gutter="0"/>'
        "</w:sectPr>"
    )
    return (
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
        f"<w:document {NS}><w:body>\n{legible(cuerpo)}\n{seccion_final}</w:body></w:document>\n"
    )


def legible(xml):
    """One paragraph, table row or cell a line, so that a change to a template reads as a diff."""
    for etiqueta in ("</w:p>", "</w:tc>", "</w:tr>", "</w:tblGrid>", "</w:tblPr>", "</w:tbl>"):
        xml = xml.replace(etiqueta, etiqueta + "\n")
    xml = xml.replace("<w:tr>", "<w:tr>\n").replace("<w:tbl>", "<w:tbl>\n")
    return xml


ESTILOS = f"""<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
  <w:docDefaults>
    <w:rPrDefault><w:rPr><w:rFonts w:ascii="Verdana" w:hAnsi="Verdana" w:eastAsia="Verdana" w:cs="Verdana"/>
      <w:sz w:val="18"/><w:szCs w:val="18"/><w:lang w:val="es-ES"/></w:rPr></w:rPrDefault>
    <w:pPrDefault><w:pPr><w:spacing w:after="60" w:line="252" w:lineRule="auto"/></w:pPr></w:pPrDefault>
  </w:docDefaults>
  <w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/><w:qFormat/></w:style>
  <w:style w:type="paragraph" w:styleId="Titulo"><w:name w:val="Título del informe"/><w:basedOn w:val="Normal"/>
    <w:qFormat/><w:pPr><w:keepNext/><w:spacing w:before="0" w:after="160"/><w:jc w:val="center"/></w:pPr>
    <w:rPr><w:b/><w:color w:val="{AZUL}"/><w:sz w:val="26"/><w:szCs w:val="26"/></w:rPr></w:style>
  <w:style w:type="paragraph" w:styleId="Seccion"><w:name w:val="Sección"/><w:basedOn w:val="Normal"/>
    <w:qFormat/><w:pPr><w:keepNext/><w:pBdr><w:bottom w:val="single" w:sz="12" w:space="2" w:color="{NARANJA}"/></w:pBdr>
    <w:spacing w:before="280" w:after="120"/></w:pPr>
    <w:rPr><w:b/><w:color w:val="{AZUL}"/><w:sz w:val="21"/><w:szCs w:val="21"/></w:rPr></w:style>
  <w:style w:type="paragraph" w:styleId="Subseccion"><w:name w:val="Subsección"/><w:basedOn w:val="Normal"/>
    <w:pPr><w:keepNext/><w:spacing w:before="240" w:after="80"/></w:pPr>
    <w:rPr><w:b/><w:color w:val="{AZUL_MEDIO}"/><w:sz w:val="19"/><w:szCs w:val="19"/></w:rPr></w:style>
  <w:style w:type="paragraph" w:styleId="Dato"><w:name w:val="Dato"/><w:basedOn w:val="Normal"/>
    <w:pPr><w:spacing w:before="20" w:after="20"/></w:pPr></w:style>
  <w:style w:type="paragraph" w:styleId="Celda"><w:name w:val="Celda"/><w:basedOn w:val="Normal"/>
    <w:pPr><w:spacing w:before="0" w:after="0" w:line="240" w:lineRule="auto"/></w:pPr>
    <w:rPr><w:sz w:val="15"/><w:szCs w:val="15"/></w:rPr></w:style>
  <w:style w:type="paragraph" w:styleId="Nota"><w:name w:val="Nota"/><w:basedOn w:val="Normal"/>
    <w:pPr><w:spacing w:before="120" w:after="60"/><w:jc w:val="both"/></w:pPr>
    <w:rPr><w:color w:val="404040"/><w:sz w:val="16"/><w:szCs w:val="16"/></w:rPr></w:style>
  <w:style w:type="paragraph" w:styleId="Aviso"><w:name w:val="Aviso legal"/><w:basedOn w:val="Normal"/>
    <w:pPr><w:keepLines/><w:spacing w:before="0" w:after="60"/><w:jc w:val="both"/></w:pPr>
    <w:rPr><w:i/><w:color w:val="595959"/><w:sz w:val="14"/><w:szCs w:val="14"/></w:rPr></w:style>
  <w:style w:type="paragraph" w:styleId="Cabecera"><w:name w:val="header"/><w:basedOn w:val="Normal"/>
    <w:pPr><w:tabs><w:tab w:val="right" w:pos="{ANCHO_TEXTO}"/></w:tabs><w:spacing w:after="0"/></w:pPr>
    <w:rPr><w:sz w:val="14"/><w:szCs w:val="14"/></w:rPr></w:style>
  <w:style w:type="paragraph" w:styleId="Pie"><w:name w:val="footer"/><w:basedOn w:val="Normal"/>
    <w:pPr><w:tabs><w:tab w:val="right" w:pos="{ANCHO_TEXTO}"/></w:tabs><w:spacing w:after="0"/></w:pPr>
    <w:rPr><w:color w:val="595959"/><w:sz w:val="14"/><w:szCs w:val="14"/></w:rPr></w:style>
  <w:style w:type="table" w:default="1" w:styleId="TablaNormal"><w:name w:val="Normal Table"/>
    <w:tblPr><w:tblInd w:w="0" w:type="dxa"/><w:tblCellMar><w:top w:w="0" w:type="dxa"/>
    <w:left w:w="108" w:type="dxa"/><w:bottom w:w="0" w:type="dxa"/><w:right w:w="108" w:type="dxa"/>
    </w:tblCellMar></w:tblPr></w:style>
</w:styles>
"""

CABECERA = f"""<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:hdr xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
  <w:p><w:pPr><w:pStyle w:val="Cabecera"/><w:pBdr><w:bottom w:val="single" w:sz="6" w:space="3" w:color="{AZUL}"/></w:pBdr></w:pPr>
    <w:r><w:rPr><w:b/><w:color w:val="{NARANJA}"/></w:rPr><w:t>VELTOR® KAI HR</w:t></w:r>
    <w:r><w:rPr><w:color w:val="{AZUL}"/></w:rPr><w:tab/><w:t>Informe de acondicionamiento acústico · CTE DB-HR</w:t></w:r></w:p>
  <w:p><w:pPr><w:pStyle w:val="Cabecera"/><w:jc w:val="right"/></w:pPr>
    <w:r><w:rPr><w:color w:val="{AZUL}"/><w:sz w:val="16"/></w:rPr><w:t>[IDENTIFICACION DEL PROYECTO]</w:t></w:r></w:p>
</w:hdr>
"""

PIE = f"""<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:ftr xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
  <w:p><w:pPr><w:pStyle w:val="Pie"/><w:pBdr><w:top w:val="single" w:sz="4" w:space="3" w:color="{BORDE}"/></w:pBdr></w:pPr>
    <w:r><w:t>MONTEVAR, S.A. · Techos acústicos VELTOR® KAI</w:t></w:r>
    <w:r><w:tab/><w:t xml:space="preserve">Página </w:t></w:r>
    <w:fldSimple w:instr=" PAGE "><w:r><w:t>1</w:t></w:r></w:fldSimple>
    <w:r><w:t xml:space="preserve"> de </w:t></w:r>
    <w:fldSimple w:instr=" NUMPAGES "><w:r><w:t>1</w:t></w:r></w:fldSimple></w:p>
</w:ftr>
"""

AJUSTES = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:settings xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
  <w:defaultTabStop w:val="709"/>
  <w:characterSpacingControl w:val="doNotCompress"/>
  <w:compat><w:compatSetting w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word" w:val="15"/></w:compat>
</w:settings>
"""

FUENTES = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:fonts xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
  <w:font w:name="Verdana"><w:altName w:val="DejaVu Sans"/><w:family w:val="swiss"/><w:pitch w:val="variable"/></w:font>
</w:fonts>
"""

TIPOS = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
  <Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
  <Default Extension="xml" ContentType="application/xml"/>
  <Default Extension="png" ContentType="image/png"/>
  <Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>
  <Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>
  <Override PartName="/word/settings.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"/>
  <Override PartName="/word/fontTable.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.fontTable+xml"/>
  <Override PartName="/word/header1.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml"/>
  <Override PartName="/word/footer1.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml"/>
  <Override PartName="/docProps/core.xml" ContentType="application/vnd.openxmlformats-package.core-properties+xml"/>
  <Override PartName="/docProps/app.xml" ContentType="application/vnd.openxmlformats-officedocument.extended-properties+xml"/>
</Types>
"""

RELS = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
  <Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>
  <Relationship Id="rId2" Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties" Target="docProps/core.xml"/>
  <Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties" Target="docProps/app.xml"/>
</Relationships>
"""

RELS_DOCUMENTO = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
  <Relationship Id="rIdEstilos" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>
  <Relationship Id="rIdAjustes" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings" Target="settings.xml"/>
  <Relationship Id="rIdFuentes" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/fontTable" Target="fontTable.xml"/>
  <Relationship Id="rIdCabecera" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/header" Target="header1.xml"/>
  <Relationship Id="rIdPie" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer" Target="footer1.xml"/>
  <Relationship Id="rIdBanner" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/banner.png"/>
</Relationships>
"""


def propiedades(titulo):
    core = f"""<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:dcterms="http://purl.org/dc/terms/" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <dc:title>{escape(titulo)}</dc:title>
  <dc:creator>VELTOR® KAI HR</dc:creator>
  <dc:language>es-ES</dc:language>
</cp:coreProperties>
"""
    app = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/extended-properties">
  <Application>VELTOR® KAI HR</Application>
  <Company>MONTEVAR, S.A.</Company>
</Properties>
"""
    return core, app


PLANTILLAS = {
    "PlantillaMetodoGeneral": (True, True),
    "PlantillaMetodoSimplificado": (True, False),
    "PlantillaMetodoGeneralNoActuacion": (False, True),
    "PlantillaMetodoSimplificadoNoActuacion": (False, False),
}


def escribe(ruta, texto):
    os.makedirs(os.path.dirname(ruta), exist_ok=True)
    with open(ruta, "w", encoding="utf-8", newline="\n") as f:
        f.write(texto)


def banner_png():
    """The maker's banner, drawn from fuentes/banner.svg at twice its 638 × 30 page size."""
    salida = os.path.join(AQUI, "fuentes", "banner.png")
    subprocess.run(
        ["convert", "-background", "none", "-density", "192", os.path.join(AQUI, "fuentes", "banner.svg"),
         "-resize", "1276x60!", "-strip", f"PNG32:{salida}"],
        check=True,
    )
    return salida


def main():
    banner = banner_png()
    for nombre, (completa, general) in PLANTILLAS.items():
        carpeta = os.path.join(AQUI, nombre)
        if os.path.isdir(carpeta):
            shutil.rmtree(carpeta)
        escribe(os.path.join(carpeta, "[Content_Types].xml"), TIPOS)
        escribe(os.path.join(carpeta, "_rels", ".rels"), RELS)
        core, app = propiedades(TITULO.capitalize())
        escribe(os.path.join(carpeta, "docProps", "core.xml"), core)
        escribe(os.path.join(carpeta, "docProps", "app.xml"), app)
        escribe(os.path.join(carpeta, "word", "document.xml"), documento(completa, general))
        escribe(os.path.join(carpeta, "word", "styles.xml"), ESTILOS)
        escribe(os.path.join(carpeta, "word", "settings.xml"), AJUSTES)
        escribe(os.path.join(carpeta, "word", "fontTable.xml"), FUENTES)
        escribe(os.path.join(carpeta, "word", "header1.xml"), CABECERA)
        escribe(os.path.join(carpeta, "word", "footer1.xml"), PIE)
        escribe(os.path.join(carpeta, "word", "_rels", "document.xml.rels"), RELS_DOCUMENTO)
        os.makedirs(os.path.join(carpeta, "word", "media"), exist_ok=True)
        shutil.copyfile(banner, os.path.join(carpeta, "word", "media", "banner.png"))


if __name__ == "__main__":
    main()
