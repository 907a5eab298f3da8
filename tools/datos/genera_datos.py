#!/usr/bin/env python3
"""Genera los seis ficheros de datos de KAI HR en assets/Datos.

Uso:  python3 tools/datos/genera_datos.py [carpeta_destino]

Sin argumento escribe en assets/Datos (relativo a la raíz del repositorio).
Formato de salida (el que leen las rutinas de lectura del programa):
  - texto de un byte por carácter, Windows-1252;
  - una línea de cabecera y después un registro por línea;
  - cada línea termina en CR LF y el fichero acaba justo tras el CR LF del
    último registro;
  - campos separados por ";" sin espacios alrededor; decimales con coma.

Fuentes de los coeficientes (véase assets/Datos/README.md):
  [V]  M. Vorländer, Auralization, apéndice A.
  [B]  Bies, Hansen y Howard, Engineering Noise Control (2017), tabla 6.2.
  [T]  valores típicos de la literatura técnica general (orientativos).
  [HR] CTE DB-HR, texto consolidado de 20-12-2019, §2.2 y §3.2.
"""

import sys
from pathlib import Path

MAX_REGISTROS = 150


def num(v):
    """Número con dos decimales y coma decimal: 0.35 -> '0,35'."""
    return f"{v:.2f}".replace(".", ",")


def alpha_medio(a500, a1000, a2000):
    """Media de 500, 1000 y 2000 Hz redondeada a dos decimales.

    Los valores tienen dos decimales: se trabaja en centésimas enteras para
    que el redondeo sea exacto (la suma entre 3 nunca cae en un medio).
    """
    c = sum(round(x * 100) for x in (a500, a1000, a2000))
    q, r = divmod(c, 3)
    return (q + (1 if r == 2 else 0)) / 100


def escribe(ruta, cabecera, lineas):
    assert 1 <= len(lineas) <= MAX_REGISTROS, ruta
    for texto in [cabecera] + lineas:
        assert "\r" not in texto and "\n" not in texto, texto
    datos = b"\r\n".join(t.encode("cp1252") for t in [cabecera] + lineas) + b"\r\n"
    with open(ruta, "wb") as f:
        f.write(datos)


def linea_material(codigo, nombre, bandas, cubrible):
    assert ";" not in nombre and nombre == nombre.strip(), nombre
    assert len(bandas) == 6, nombre
    for a in bandas:
        assert 0.01 <= a <= 1.00, (nombre, a)
    assert cubrible in (0, 1)
    return ";".join([str(codigo), nombre] + [num(a) for a in bandas] + [str(cubrible)])


# ---------------------------------------------------------------------------
# Tipos de recinto. El orden es fijo: el programa da a las posiciones 1 a 7
# las exigencias del DB-HR (1 y 3: T <= 0,7 s; 2 y 4: T <= 0,5 s;
# 5 y 6: T <= 0,9 s; 7: A >= 0,2 m2 por m3).
# ---------------------------------------------------------------------------
RECINTOS = [
    "Aula vacía (sin ocupación ni mobiliario)",
    "Aula vacía incluyendo el total de butacas",
    "Sala de conferencias vacía (sin ocupación ni mobiliario)",
    "Sala de conferencias vacía incluyendo el total de butacas",
    "Restaurante vacío",
    "Comedor vacío",
    "Zona común colindante con recintos protegidos",
]

# ---------------------------------------------------------------------------
# Acabados de techo: (nombre, (125, 250, 500, 1000, 2000, 4000), cubrible, fuente)
# Cubrible = 1: acabado sobre el que se puede colocar (o que puede sustituir)
# el techo suspendido de placa perforada.
# ---------------------------------------------------------------------------
TECHO = [
    ("Enlucido de yeso liso bajo forjado", (0.01, 0.02, 0.02, 0.03, 0.04, 0.05), 1, "B"),
    ("Enlucido de yeso sobre enlistonado", (0.14, 0.10, 0.06, 0.04, 0.04, 0.03), 1, "B"),
    ("Revoco de mortero rugoso bajo forjado", (0.03, 0.03, 0.03, 0.04, 0.05, 0.07), 1, "V"),
    ("Forjado de hormigón visto", (0.01, 0.01, 0.02, 0.02, 0.02, 0.05), 1, "V"),
    ("Forjado de hormigón pintado", (0.01, 0.01, 0.02, 0.02, 0.02, 0.02), 1, "T"),
    ("Forjado de bovedilla de hormigón pintada", (0.10, 0.05, 0.06, 0.07, 0.09, 0.08), 1, "B"),
    ("Forjado de hormigón visto rugoso", (0.02, 0.03, 0.03, 0.03, 0.04, 0.07), 1, "V"),
    ("Techo continuo de escayola lisa", (0.20, 0.15, 0.10, 0.08, 0.04, 0.02), 1, "V"),
    ("Placa de yeso laminado lisa, techo continuo", (0.20, 0.15, 0.10, 0.08, 0.04, 0.02), 1, "V"),
    ("Placa de yeso laminado sobre rastreles", (0.29, 0.10, 0.05, 0.04, 0.07, 0.09), 1, "B"),
    ("Placa de yeso laminado doble con lana mineral", (0.15, 0.10, 0.06, 0.04, 0.04, 0.05), 1, "V"),
    ("Placa de fibra mineral de 13 mm adherida", (0.10, 0.25, 0.70, 0.85, 0.70, 0.60), 1, "B"),
    ("Techo suspendido de fibra mineral 13 mm, plenum 500 mm", (0.75, 0.70, 0.65, 0.85, 0.85, 0.90), 1, "B"),
    ("Placa de fibra mineral fisurada", (0.49, 0.53, 0.53, 0.75, 0.92, 0.99), 1, "V"),
    ("Revestimiento de madera de 12 mm sobre rastreles", (0.27, 0.23, 0.22, 0.15, 0.10, 0.07), 1, "V"),
    ("Tablero de madera de 16 mm sobre rastreles de 40 mm", (0.18, 0.12, 0.10, 0.09, 0.08, 0.07), 1, "V"),
    ("Contrachapado fino sobre rastreles", (0.42, 0.21, 0.10, 0.08, 0.06, 0.06), 1, "V"),
    ("Bandeja metálica perforada y fibra 20 mm, plenum 200 mm", (0.48, 0.97, 1.00, 0.97, 1.00, 1.00), 0, "V"),
    ("Lamas metálicas con absorbente 20 mm, plenum 350 mm", (0.59, 0.80, 0.82, 0.65, 0.27, 0.23), 0, "V"),
    ("Placa de espuma de melamina", (0.12, 0.33, 0.83, 0.97, 0.98, 0.95), 0, "V"),
    ("Mortero acústico proyectado de 25 mm", (0.17, 0.36, 0.66, 0.65, 0.62, 0.68), 0, "V"),
    ("Yeso acústico proyectado de 10 mm", (0.08, 0.15, 0.30, 0.50, 0.60, 0.70), 0, "B"),
    ("Panel de lana de roca de 50 mm, 40 kg/m³", (0.23, 0.59, 0.86, 0.86, 0.86, 0.86), 0, "V"),
    ("Fibra de vidrio de 25 mm, 24 kg/m³", (0.11, 0.32, 0.56, 0.77, 0.89, 0.91), 0, "B"),
    ("Fibra mineral de 20 mm con cámara de 50 mm", (0.20, 0.56, 0.82, 0.87, 0.70, 0.53), 0, "V"),
    ("Espuma de poliuretano de 15 mm", (0.08, 0.22, 0.55, 0.70, 0.85, 0.75), 0, "B"),
    ("Panel de lana de madera y cemento de 25 mm", (0.10, 0.25, 0.55, 0.70, 0.75, 0.80), 0, "T"),
    ("Lucernario de vidrio doble", (0.15, 0.05, 0.03, 0.03, 0.02, 0.02), 0, "V"),
]

# ---------------------------------------------------------------------------
# Acabados de paredes (incluidas puertas, ventanas y cortinas).
# ---------------------------------------------------------------------------
PAREDES = [
    ("Enlucido de yeso sobre ladrillo", (0.01, 0.02, 0.02, 0.03, 0.04, 0.05), "B"),
    ("Enlucido sobre bloque de hormigón", (0.12, 0.09, 0.07, 0.05, 0.05, 0.04), "B"),
    ("Fábrica de ladrillo revocada", (0.01, 0.02, 0.02, 0.03, 0.03, 0.04), "V"),
    ("Ladrillo visto pintado, junta enrasada", (0.01, 0.01, 0.02, 0.02, 0.02, 0.02), "V"),
    ("Ladrillo visto con llaga rehundida de 10 mm", (0.08, 0.09, 0.12, 0.16, 0.22, 0.24), "V"),
    ("Ladrillo con revoco rugoso", (0.03, 0.03, 0.03, 0.04, 0.05, 0.07), "V"),
    ("Ladrillo caravista con llagas abiertas", (0.04, 0.14, 0.49, 0.35, 0.31, 0.36), "V"),
    ("Hormigón visto rugoso", (0.02, 0.03, 0.03, 0.03, 0.04, 0.07), "V"),
    ("Bloque de hormigón pintado", (0.10, 0.05, 0.06, 0.07, 0.09, 0.08), "B"),
    ("Bloque de hormigón visto (poroso)", (0.36, 0.44, 0.31, 0.29, 0.39, 0.25), "T"),
    ("Piedra caliza", (0.02, 0.02, 0.03, 0.04, 0.05, 0.05), "V"),
    ("Mármol o piedra pulida", (0.01, 0.01, 0.01, 0.02, 0.02, 0.02), "V"),
    ("Alicatado cerámico", (0.01, 0.01, 0.01, 0.02, 0.02, 0.02), "V"),
    ("Pizarra de aula sobre paramento", (0.01, 0.01, 0.02, 0.02, 0.02, 0.02), "T"),
    ("Tabique de yeso laminado 2x13 mm con lana 50 mm, pintado", (0.15, 0.10, 0.06, 0.04, 0.04, 0.05), "V"),
    ("Placa de yeso laminado sobre montantes, cámara vacía", (0.29, 0.10, 0.05, 0.04, 0.07, 0.09), "B"),
    ("Revestimiento de madera de 12 mm sobre rastreles", (0.27, 0.23, 0.22, 0.15, 0.10, 0.07), "V"),
    ("Tablero de madera de 16 mm sobre rastreles de 40 mm", (0.18, 0.12, 0.10, 0.09, 0.08, 0.07), "V"),
    ("Contrachapado fino", (0.42, 0.21, 0.10, 0.08, 0.06, 0.06), "V"),
    ("Puerta de madera maciza", (0.14, 0.10, 0.06, 0.08, 0.10, 0.10), "V"),
    ("Vidrio sencillo de 3 mm", (0.08, 0.04, 0.03, 0.03, 0.02, 0.02), "V"),
    ("Ventana ordinaria", (0.35, 0.25, 0.18, 0.12, 0.07, 0.04), "B"),
    ("Vidrio doble acristalamiento, cámara de más de 30 mm", (0.15, 0.05, 0.03, 0.03, 0.02, 0.02), "V"),
    ("Panel tapizado con núcleo de lana de roca", (0.46, 0.93, 1.00, 1.00, 1.00, 1.00), "V"),
    ("Lana de roca de 50 mm, 40 kg/m³", (0.23, 0.59, 0.86, 0.86, 0.86, 0.86), "V"),
    ("Fibra de vidrio de 25 mm, 24 kg/m³", (0.11, 0.32, 0.56, 0.77, 0.89, 0.91), "B"),
    ("Fibra mineral de 20 mm con cámara de 50 mm", (0.20, 0.56, 0.82, 0.87, 0.70, 0.53), "V"),
    ("Espuma de poliuretano de 15 mm", (0.08, 0.22, 0.55, 0.70, 0.85, 0.75), "B"),
    ("Cortina de algodón 0,5 kg/m², fruncida, a 130 mm", (0.30, 0.45, 0.65, 0.56, 0.59, 0.71), "V"),
    ("Cortina ligera 0,2 kg/m², a 90 mm", (0.05, 0.06, 0.39, 0.63, 0.70, 0.73), "V"),
    ("Terciopelo tensado", (0.05, 0.12, 0.35, 0.45, 0.38, 0.36), "V"),
    ("Terciopelo medio fruncido al 50 %", (0.07, 0.31, 0.49, 0.75, 0.70, 0.60), "B"),
    ("Lamas verticales semiabiertas", (0.03, 0.09, 0.24, 0.46, 0.79, 0.76), "V"),
]

# ---------------------------------------------------------------------------
# Acabados de suelo.
# ---------------------------------------------------------------------------
SUELO = [
    ("Terrazo", (0.01, 0.01, 0.01, 0.02, 0.02, 0.02), "B"),
    ("Hormigón pulido", (0.01, 0.01, 0.01, 0.02, 0.02, 0.02), "B"),
    ("Solera de hormigón", (0.01, 0.03, 0.05, 0.02, 0.02, 0.02), "V"),
    ("Mármol", (0.01, 0.01, 0.01, 0.02, 0.02, 0.02), "V"),
    ("Granito pulido", (0.01, 0.01, 0.01, 0.02, 0.02, 0.02), "T"),
    ("Gres o baldosa cerámica esmaltada", (0.01, 0.01, 0.01, 0.01, 0.02, 0.02), "B"),
    ("Baldosa hidráulica", (0.01, 0.01, 0.02, 0.02, 0.02, 0.02), "T"),
    ("Baldosa de barro cocido", (0.01, 0.01, 0.02, 0.02, 0.02, 0.03), "T"),
    ("Linóleo sobre hormigón", (0.02, 0.03, 0.03, 0.03, 0.03, 0.02), "V"),
    ("Losetas de PVC o vinilo sobre hormigón", (0.02, 0.03, 0.03, 0.03, 0.03, 0.02), "V"),
    ("Losetas de caucho sobre hormigón", (0.02, 0.03, 0.03, 0.03, 0.03, 0.02), "V"),
    ("Caucho de 5 mm sobre hormigón", (0.04, 0.04, 0.08, 0.12, 0.10, 0.10), "V"),
    ("Corcho pegado", (0.08, 0.02, 0.08, 0.19, 0.21, 0.22), "B"),
    ("Parquet pegado sobre hormigón", (0.04, 0.04, 0.07, 0.06, 0.06, 0.07), "T"),
    ("Parquet sobre rastreles", (0.15, 0.11, 0.10, 0.07, 0.06, 0.07), "B"),
    ("Tarima de dos capas de 33 mm sobre hormigón", (0.09, 0.06, 0.05, 0.05, 0.05, 0.04), "V"),
    ("Suelo laminado flotante sobre lámina de espuma", (0.08, 0.06, 0.05, 0.05, 0.05, 0.05), "T"),
    ("Suelo técnico elevado con baldosa vinílica", (0.10, 0.07, 0.05, 0.04, 0.03, 0.03), "T"),
    ("Tarima de madera de escenario con cámara", (0.40, 0.30, 0.20, 0.17, 0.15, 0.10), "T"),
    ("Moqueta fina pegada", (0.02, 0.04, 0.08, 0.20, 0.35, 0.40), "V"),
    ("Moqueta de 5 mm sobre suelo duro", (0.02, 0.03, 0.05, 0.10, 0.30, 0.50), "B"),
    ("Moqueta punzonada de 5 mm pegada", (0.02, 0.02, 0.05, 0.15, 0.30, 0.40), "V"),
    ("Moqueta de 6 mm sobre hormigón", (0.02, 0.06, 0.14, 0.37, 0.60, 0.65), "B"),
    ("Moqueta de 6 mm sobre espuma de celda abierta", (0.03, 0.09, 0.20, 0.54, 0.70, 0.72), "V"),
    ("Moqueta de 1,35 kg/m² sobre fieltro", (0.08, 0.24, 0.57, 0.69, 0.71, 0.73), "V"),
    ("Alfombra gruesa sobre espuma de caucho", (0.08, 0.27, 0.39, 0.34, 0.48, 0.63), "T"),
]

# ---------------------------------------------------------------------------
# Asientos: coeficientes por m² de suelo ocupado por el bloque de butacas.
# ---------------------------------------------------------------------------
BUTACAS = [
    ("Butaca muy tapizada, vacía", (0.65, 0.76, 0.81, 0.84, 0.84, 0.81), "B"),
    ("Butaca de tapizado medio, vacía", (0.54, 0.62, 0.68, 0.70, 0.68, 0.66), "B"),
    ("Butaca de tela ligera, vacía", (0.36, 0.47, 0.57, 0.62, 0.62, 0.60), "B"),
    ("Butaca tapizada en piel, vacía", (0.40, 0.50, 0.58, 0.61, 0.58, 0.50), "B"),
    ("Butaca muy tapizada, ocupada", (0.76, 0.83, 0.88, 0.91, 0.91, 0.89), "T"),
    ("Butaca de tapizado medio, ocupada", (0.68, 0.75, 0.82, 0.85, 0.86, 0.86), "T"),
    ("Butaca de tela ligera, ocupada", (0.56, 0.68, 0.79, 0.83, 0.86, 0.86), "T"),
    ("Asientos de metal o madera, vacíos", (0.15, 0.19, 0.22, 0.39, 0.38, 0.30), "B"),
    ("Silla de madera sin cojín, vacía", (0.05, 0.08, 0.10, 0.12, 0.12, 0.12), "V"),
    ("Silla de madera con cojín tapizado, vacía", (0.20, 0.28, 0.36, 0.42, 0.42, 0.40), "T"),
    ("Silla de plástico, vacía", (0.06, 0.10, 0.10, 0.20, 0.30, 0.20), "V"),
    ("Banco de madera, vacío", (0.10, 0.15, 0.18, 0.20, 0.22, 0.22), "T"),
    ("Pupitre con silla de madera, vacío", (0.08, 0.10, 0.12, 0.14, 0.14, 0.14), "T"),
    ("Silla de madera o plástico, ocupada", (0.45, 0.55, 0.70, 0.80, 0.82, 0.80), "T"),
]

# ---------------------------------------------------------------------------
# Catálogo de placas perforadas Veltor® KAI.
# Cada número de producto (1 a 15) es un dibujo de perforación y nombra la
# carpeta de imágenes Catalogo\n. Placa de yeso laminado de 12,5 mm salvo
# que se indique otra cosa. Curvas: valores típicos [T] de placa perforada
# con velo acústico (y con lana mineral de 40 mm), plenum de 200 mm; dos
# variantes de plenum y un ensayo publicado [V] completan la lista.
# Área abierta: redonda pi*d^2/(4*p^2), cuadrada a^2/p^2.
# ---------------------------------------------------------------------------
VELO = "Con velo acústico negro en el dorso, plenum 200 mm"
LANA = "Con velo acústico y lana mineral de 40 mm, plenum 200 mm"

# (número, nombre base, tipo de producto, detalle de perforación,
#  bandas con velo, bandas con velo y lana)
DIBUJOS = [
    (1, "Punto 6/18", "Perforación redonda 6 mm, 8,7 %",
     "Redonda alineada, Ø 6 mm a 18 mm entre ejes, área abierta 8,7 %",
     (0.30, 0.55, 0.60, 0.45, 0.35, 0.30), (0.40, 0.65, 0.65, 0.50, 0.40, 0.35)),
    (2, "Punto 8/18", "Perforación redonda 8 mm, 15,5 %",
     "Redonda alineada, Ø 8 mm a 18 mm entre ejes, área abierta 15,5 %",
     (0.40, 0.65, 0.70, 0.60, 0.55, 0.50), (0.50, 0.75, 0.75, 0.65, 0.60, 0.55)),
    (3, "Punto 10/23", "Perforación redonda 10 mm, 14,8 %",
     "Redonda alineada, Ø 10 mm a 23 mm entre ejes, área abierta 14,8 %",
     (0.40, 0.65, 0.70, 0.60, 0.50, 0.45), (0.50, 0.75, 0.75, 0.65, 0.55, 0.50)),
    (4, "Punto 12/25", "Perforación redonda 12 mm, 18,1 %",
     "Redonda alineada, Ø 12 mm a 25 mm entre ejes, área abierta 18,1 %",
     (0.45, 0.70, 0.75, 0.65, 0.60, 0.55), (0.55, 0.85, 0.80, 0.70, 0.65, 0.60)),
    (5, "Punto 15/30", "Perforación redonda 15 mm, 19,6 %",
     "Redonda alineada, Ø 15 mm a 30 mm entre ejes, área abierta 19,6 %",
     (0.45, 0.70, 0.75, 0.70, 0.65, 0.55), (0.55, 0.85, 0.85, 0.75, 0.70, 0.60)),
    (6, "Cuadra 8/18", "Perforación cuadrada 8 mm, 19,8 %",
     "Cuadrada alineada, lado 8 mm a 18 mm entre ejes, área abierta 19,8 %",
     (0.45, 0.70, 0.75, 0.70, 0.65, 0.60), (0.55, 0.85, 0.85, 0.75, 0.70, 0.65)),
    (7, "Cuadra 10/23", "Perforación cuadrada 10 mm, 18,9 %",
     "Cuadrada alineada, lado 10 mm a 23 mm entre ejes, área abierta 18,9 %",
     (0.45, 0.70, 0.75, 0.70, 0.60, 0.55), (0.55, 0.80, 0.80, 0.75, 0.65, 0.60)),
    (8, "Cuadra 12/25", "Perforación cuadrada 12 mm, 23,0 %",
     "Cuadrada alineada, lado 12 mm a 25 mm entre ejes, área abierta 23,0 %",
     (0.50, 0.75, 0.80, 0.75, 0.70, 0.65), (0.60, 0.90, 0.85, 0.80, 0.75, 0.70)),
    (9, "Línea 4/60", "Perforación ranurada 4 x 60 mm, 10,0 %",
     "Ranuras de 4 x 60 mm a 20 x 120 mm entre ejes, área abierta 10,0 %",
     (0.35, 0.60, 0.65, 0.55, 0.45, 0.40), (0.45, 0.70, 0.70, 0.60, 0.50, 0.45)),
    (10, "Lluvia 8-12-20", "Perforación aleatoria mixta, 10 %",
     "Aleatoria de círculos Ø 8, 12 y 20 mm, área abierta 10 % aprox.",
     (0.35, 0.60, 0.60, 0.50, 0.40, 0.35), (0.45, 0.70, 0.65, 0.55, 0.45, 0.40)),
    (11, "Llovizna 6-8-10", "Perforación aleatoria fina, 6 %",
     "Aleatoria de círculos Ø 6, 8 y 10 mm, área abierta 6 % aprox.",
     (0.30, 0.50, 0.50, 0.40, 0.30, 0.25), (0.40, 0.60, 0.55, 0.45, 0.35, 0.30)),
    (12, "Micro 3/8", "Microperforación redonda 3 mm, 11,0 %",
     "Redonda alineada, Ø 3 mm a 8 mm entre ejes, área abierta 11,0 %",
     (0.30, 0.55, 0.65, 0.60, 0.50, 0.45), (0.40, 0.65, 0.70, 0.65, 0.55, 0.50)),
    (13, "Punto 12/20", "Perforación redonda 12 mm, 28,3 %",
     "Redonda alineada, Ø 12 mm a 20 mm entre ejes, área abierta 28,3 %",
     (0.50, 0.75, 0.80, 0.80, 0.75, 0.70), (0.60, 0.90, 0.90, 0.85, 0.80, 0.75)),
    (14, "Bloque 8/18", "Perforación redonda 8 mm en bloques, 11 %",
     "Campos de Ø 8 mm a 18 mm con bandas lisas, área abierta 11 % aprox.",
     (0.35, 0.60, 0.60, 0.50, 0.45, 0.40), (0.45, 0.70, 0.70, 0.55, 0.50, 0.45)),
    (15, "Registrable 600", "Placa registrable 600 x 600, redonda 8 mm, 15,5 %",
     "Placa de 600 x 600 mm, Ø 8 mm a 18 mm entre ejes, área abierta 15,5 %",
     (0.45, 0.65, 0.70, 0.60, 0.55, 0.50), (0.55, 0.75, 0.75, 0.65, 0.60, 0.55)),
]

# Variantes de plenum y ensayo publicado: (número, sufijo del nombre,
# tipo de producto, detalle de perforación, detalle de fondo, bandas).
VARIANTES = [
    (2, "Plenum 60", "Perforación redonda 8 mm, 15,5 %",
     "Redonda alineada, Ø 8 mm a 18 mm entre ejes, área abierta 15,5 %",
     "Con velo acústico negro en el dorso, plenum 60 mm",
     (0.10, 0.35, 0.65, 0.55, 0.45, 0.40)),
    (4, "Plenum 400", "Perforación redonda 12 mm, 18,1 %",
     "Redonda alineada, Ø 12 mm a 25 mm entre ejes, área abierta 18,1 %",
     "Con velo acústico negro en el dorso, plenum 400 mm",
     (0.60, 0.75, 0.70, 0.65, 0.60, 0.55)),
    (5, "Lana Plenum 100", "Perforación redonda 15 mm, 19,6 %, con lana",
     "Redonda alineada, Ø 15 mm a 30 mm entre ejes, área abierta 19,6 %",
     "Con velo acústico y lana mineral, plenum 100 mm",
     (0.30, 0.69, 1.00, 0.81, 0.66, 0.62)),
]

MARCA = "Veltor® KAI"


def productos():
    filas = []
    for numero, base, tipo, det1, velo, lana in DIBUJOS:
        filas.append((f"{MARCA} {base}", tipo, numero, det1, VELO, velo))
        filas.append((f"{MARCA} {base} Lana", tipo + ", con lana", numero, det1, LANA, lana))
        for n2, sufijo, tipo2, det1b, det2, bandas in VARIANTES:
            if n2 == numero:
                filas.append((f"{MARCA} {base} {sufijo}", tipo2, numero, det1b, det2, bandas))
    return filas


def linea_producto(codigo, nombre, tipo, numero, det1, det2, bandas):
    for t in (nombre, tipo, det1, det2):
        assert ";" not in t and t == t.strip(), t
    assert 1 <= numero <= 15
    for a in bandas:
        assert 0.01 <= a <= 1.00, (nombre, a)
    am = alpha_medio(bandas[2], bandas[3], bandas[4])
    assert 0.35 <= am <= 0.85, (nombre, am)
    campos = [str(codigo), nombre, tipo, str(numero), num(am)] + [num(a) for a in bandas] + [det1, det2]
    return ";".join(campos) + ";"


def main():
    raiz = Path(__file__).resolve().parents[2]
    destino = Path(sys.argv[1]) if len(sys.argv) > 1 else raiz / "assets" / "Datos"
    destino.mkdir(parents=True, exist_ok=True)

    escribe(destino / "Recintos.dat", "Código;Tipo de recinto;Reservado",
            [f"{i};{n};0" for i, n in enumerate(RECINTOS, 1)])

    cab_mat = "Código;Material;a125;a250;a500;a1000;a2000;a4000;Cubrible"
    escribe(destino / "Techo.dat", cab_mat,
            [linea_material(i, n, b, c) for i, (n, b, c, _f) in enumerate(TECHO, 1)])
    escribe(destino / "Paredes.dat", cab_mat,
            [linea_material(i, n, b, 0) for i, (n, b, _f) in enumerate(PAREDES, 1)])
    escribe(destino / "Suelo.dat", cab_mat,
            [linea_material(i, n, b, 0) for i, (n, b, _f) in enumerate(SUELO, 1)])
    escribe(destino / "Butacas.dat",
            "Código;Asiento (por m² de suelo ocupado);a125;a250;a500;a1000;a2000;a4000;Cubrible",
            [linea_material(i, n, b, 0) for i, (n, b, _f) in enumerate(BUTACAS, 1)])

    filas = productos()
    numeros = {f[2] for f in filas}
    assert numeros == set(range(1, 16)), numeros
    assert 20 <= len(filas) <= 40, len(filas)
    escribe(destino / "Catalogo.dat",
            "Código;Nombre;Tipo de producto;Número de producto;AlphaMedio;"
            "a125;a250;a500;a1000;a2000;a4000;Perforación;Fondo y plenum;",
            [linea_producto(i, *f) for i, f in enumerate(filas, 1)])


if __name__ == "__main__":
    main()
