#!/usr/bin/env python3
"""Writes the measured-point fixtures of the file tests: the exports a user
brings from a scope, a German spreadsheet and a Python or Octave script.
They are the project's own, made up here; run once, the files are kept."""

import math


def scope():
    # 2,500 samples at 0.4 ms of an RC-shaped 3.2 V pulse on a 0.1 V offset,
    # with a little noise and 10 mV steps as an 8-bit scope writes them.
    seed = 12345
    lines = ['"Record Length",2500', '"Sample Interval",4.0E-04', '"Trigger Point",1250',
             '"Source","CH1"', '"Vertical Units","V"', '"Horizontal Units","s"',
             '"Probe Attenuation",10', 'TIME,CH1']
    for k in range(2500):
        t = -0.5 + 0.0004 * k
        if t < -0.2:
            u = 0.0
        elif t < 0.2:
            u = 3.2 * (1 - math.exp(-(t + 0.2) / 0.02))
        else:
            u = 3.2 * (1 - math.exp(-0.4 / 0.02)) * math.exp(-(t - 0.2) / 0.02)
        seed = (seed * 1103515245 + 12345) % 2**31
        noise = (seed / 2**31 - 0.5) * 0.02
        lines.append('%.4E,%.2f' % (t, 0.1 + u + noise))
    return '\r\n'.join(lines) + '\r\n'


def spreadsheet():
    # A rectangle and a negative step as a German spreadsheet saves them.
    points = [(-0.8, 0), (-0.5, 0), (-0.5, 0.75), (0.25, 0.75), (0.25, -0.25), (0.5, -0.25),
              (0.5, 0), (0.8, 0)]
    lines = ['Messung: Rechteckimpuls;;', 'Datum: 12.03.2025;;', ';;',
             'Zeit in s;Spannung in V;']
    for t, u in points:
        lines.append(('%g;%g;' % (t, u)).replace('.', ','))
    return '\r\n'.join(lines) + '\r\n'


def milliseconds():
    # A capacitor charged for 700 ms and let go, in ms and mV.
    lines = ['# Lade- und Entladekurve eines RC-Glieds', '# t [ms]  u [mV]']
    for k in range(16):
        t = 100.0 * k
        if t <= 700:
            u = 800 * (1 - math.exp(-t / 200))
        else:
            u = 800 * (1 - math.exp(-700 / 200)) * math.exp(-(t - 700) / 200)
        lines.append('%.1f %.1f' % (t, u))
    return '\n'.join(lines) + '\n'


for name, text in [('oszilloskop.csv', scope()), ('tabellenkalkulation.csv', spreadsheet()),
                   ('millisekunden.txt', milliseconds())]:
    with open(name, 'w', encoding='utf-8', newline='') as file:
        file.write(text)
