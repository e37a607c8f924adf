#!/usr/bin/env python3
"""Writes one small export of each measuring device and program whose file
layout the import knows, with made-up samples of a pulse whose numbers are
known, and expected.tsv with what a correct import finds in each (README.md
gives each layout and its sources). Run once, the files are kept.

With --large FOLDER it writes deep-memory exports (120,000 and 10,000,000
samples) and their expected.tsv into FOLDER instead, for tests that make
them at run time."""

import argparse
import math
import os
from dataclasses import dataclass

CRLF = '\r\n'
LF = '\n'


@dataclass
class Pulse:
    """A pulse in integer ticks of tick_s seconds, so that sample times on
    the grid compare exactly. shape: 'rect' (base, then top for width ticks
    from on), 'trapezoid' (on and width at half height, edge = ramp time),
    'rc' (an RC low-pass with time constant tau_s driven by that rectangle;
    top is the level it tends to, not one it reaches)."""
    shape: str
    base: float
    top: float
    on: int
    width: int
    tick_s: float
    edge: int = 0
    tau_s: float = 0.0

    def is_on(self, n):
        return self.on <= n < self.on + self.width

    def value(self, n):
        if self.shape == 'rect':
            return self.top if self.is_on(n) else self.base
        if self.shape == 'trapezoid':
            return self.base + (self.top - self.base) * self._trapezoid_share(n)
        return self.base + (self.top - self.base) * self._rc_share(n)

    def _trapezoid_share(self, n):
        rise = (n - self.on) / self.edge + 0.5
        fall = (self.on + self.width - n) / self.edge + 0.5
        return max(0.0, min(1.0, rise, fall))

    def _rc_share(self, n):
        if n < self.on:
            return 0.0
        if n <= self.on + self.width:
            return 1.0 - math.exp(-(n - self.on) * self.tick_s / self.tau_s)
        end = 1.0 - math.exp(-self.width * self.tick_s / self.tau_s)
        return end * math.exp(-(n - self.on - self.width) * self.tick_s / self.tau_s)

    def edge_s(self):
        return self.tau_s if self.shape == 'rc' else self.edge * self.tick_s


def rc_of_piecewise_linear(times, inputs, tau):
    """The exact response of an RC low-pass (time constant tau, at rest at
    first) to an input that is linear between the given points."""
    out = [inputs[0]]
    for k in range(1, len(times)):
        h = times[k] - times[k - 1]
        slope = (inputs[k] - inputs[k - 1]) / h
        decay = math.exp(-h / tau)
        y0 = out[-1]
        out.append(inputs[k] - slope * tau + (y0 - inputs[k - 1] + slope * tau) * decay)
    return out


@dataclass
class TimeBase:
    """The times of the first and last sample, their count, and whether
    they lie on a regular grid."""
    first: float
    last: float
    count: int
    regular: bool = True

    @staticmethod
    def of(times, regular=True):
        return TimeBase(times[0], times[-1], len(times), regular)

    def interval(self):
        return (self.last - self.first) / (self.count - 1)


@dataclass
class Export:
    """One written file and what its import must find."""
    name: str
    lines: list
    newline: str
    separator: str
    decimal: str
    first_row: int
    columns: list
    units: list
    time_base: TimeBase
    pulse: Pulse
    bom: bool = False

    def text(self):
        return self.newline.join(self.lines) + self.newline

    def expected_row(self):
        base = self.time_base
        exponents = [str(UNIT_EXPONENTS[u]) for u in self.units]
        p = self.pulse
        cells = [self.name, SEPARATOR_NAMES[self.separator], self.decimal,
                 str(self.first_row), str(self.first_row + base.count - 1),
                 '|'.join(self.columns), self.columns[0], num(base.first), num(base.last),
                 num(base.interval()) if base.regular else '', str(base.count),
                 '|'.join(self.units),
                 '|'.join(exponents), p.shape, num(p.base), num(p.top), num(p.on * p.tick_s),
                 num(p.width * p.tick_s), num(p.edge_s()) if p.shape != 'rect' else '']
        return '\t'.join(cells)


SEPARATOR_NAMES = {',': 'comma', '\t': 'tab'}
UNIT_EXPONENTS = {'V': 0, 'mV': -3, 'mA': -3}
EXPECTED_HEADER = ('file\tseparator\tdecimal\tfirst_row\tlast_row\tcolumns\tdefault_column\t'
                   't_first_s\tt_last_s\tdt_s\tsamples\tunits\tunit_exponents\tshape\tbase_v\t'
                   'top_v\tt_on_s\twidth_s\tedge_s')


def num(x):
    return '%.12g' % x


def grid(first, count, dt):
    """Tick numbers and times of a regular record starting at tick first."""
    ticks = list(range(first, first + count))
    return ticks, [n * dt for n in ticks]


# --- Number formats as the devices write them ---------------------------

def spice(x):
    """%.14e with a three-digit exponent (1.00000000000000e+001)."""
    mantissa, exponent = ('%.14e' % x).split('e')
    return '%se%s%03d' % (mantissa, exponent[0], abs(int(exponent)))


def engineering(x, signed):
    """A mantissa with six decimals and an exponent that is a multiple of
    three (-995.000000E-06, +1.206030E-03); zero as +0.0E+00."""
    if x == 0:
        return '+0.0E+00' if signed else '0.0E+00'
    exponent = int(('%.9e' % x).split('e')[1])
    exponent3 = exponent - exponent % 3
    text = '%.6fE%+03d' % (x / 10.0**exponent3, exponent3)
    if abs(float(text.split('E')[0])) >= 1000:  # rounding carried into a new group
        text = '%.6fE%+03d' % (x / 10.0**(exponent3 + 3), exponent3 + 3)
    return ('+' + text) if signed and x > 0 else text


def siglent_time(t):
    """Eleven decimals, a blank where a minus would stand."""
    return ('%.11f' % t) if t < 0 else (' %.11f' % t)


def tds_time(t, beside_header):
    """Beside a header cell the time is padded with blanks, below the header
    with zeros (-00.246800000000), as in the TDS example."""
    return ('%17.12f' % t) if beside_header else ('%016.12f' % t)


def german(x, decimals):
    return ('%.*f' % (decimals, x)).replace('.', ',')


# --- The exports ---------------------------------------------------------

def tektronix(count=50, first=-10, dt=1e-6, pulse=None, name='tektronix_tds2024b.csv'):
    """TDS/TBS spreadsheet file: label, value and an empty cell in columns
    1-3 for 18 lines, beside t and u in columns 4 and 5 on every line."""
    pulse = pulse or Pulse('rect', 0.2, 2.2, 0, 20, dt)
    ticks, times = grid(first, count, dt)
    header = [('Record Length', '%.6e' % count), ('Sample Interval', '%.6e' % dt),
              ('Trigger Point', '%.12e' % -first), ('', ''), ('', ''), ('', ''),
              ('Source', 'CH1'), ('Vertical Units', 'V'), ('Vertical Scale', '5.000000e-01'),
              ('Vertical Offset', '0.000000e+00'), ('Horizontal Units', 's'),
              ('Horizontal Scale', '%.6e' % (count * dt / 10)), ('Pt Fmt', 'Y'),
              ('Yzero', '0.000000e+00'), ('Probe Atten', '1.000000e+01'),
              ('Model Number', 'TDS2024B'), ('Serial Number', 'C000815'),
              ('Firmware Version', 'FV:v22.01')]
    lines = []
    for k, (n, t) in enumerate(zip(ticks, times)):
        label, value = header[k] if k < len(header) else ('', '')
        beside = bool(label)
        lines.append('%s,%s,,%s,%10.5f,' % (label, value, tds_time(t, beside), pulse.value(n)))
    lines[-1] = lines[-1][:-1]
    return Export(name, lines, CRLF, ',', 'point', 1, ['CH1'], ['V'], TimeBase.of(times), pulse)


def rigol_one_channel():
    """DS1000Z: the sample's number in the first column; its time is
    Start + number x Increment from the second line."""
    dt, first, count = 1e-7, -10, 40
    pulse = Pulse('trapezoid', 0.0, 3.2, 2, 16, dt, edge=4)
    ticks, times = grid(first, count, dt)
    lines = ['X,CH1,Start,Increment,', 'Sequence,Volt,%.6e,%.6e' % (times[0], dt)]
    lines += ['%d,%.6e,' % (k, pulse.value(n)) for k, n in enumerate(ticks)]
    return Export('rigol_ds1054z.csv', lines, LF, ',', 'point', 3, ['CH1'], ['V'],
                  TimeBase.of(times), pulse)


def rigol_two_channel_samples():
    dt, first, count = 1e-4, -10, 40
    ch1 = Pulse('rect', 0.0, 5.0, 0, 10, dt)
    ch2 = Pulse('rc', 0.0, 5.0, 0, 10, dt, tau_s=2e-4)
    ticks, times = grid(first, count, dt)
    rows = ['%.2e,%.2e,' % (ch1.value(n), ch2.value(n)) for n in ticks]
    return ch1, times, rows


def rigol_two_channel():
    ch1, times, rows = rigol_two_channel_samples()
    dt = times[1] - times[0]
    lines = ['X,CH1,CH2,Start,Increment,', 'Sequence,Volt,Volt,%.6e,%.6e' % (times[0], dt)]
    lines += ['%d,%s' % (k, row) for k, row in enumerate(rows)]
    return Export('rigol_2ch.csv', lines, LF, ',', 'point', 3, ['CH1', 'CH2'], ['V', 'V'],
                  TimeBase.of(times), ch1)


def rigol_two_channel_without_numbers():
    ch1, times, rows = rigol_two_channel_samples()
    dt = times[1] - times[0]
    lines = ['CH1,CH2,Start,Increment,', 'Volt,Volt,%.6e,%.6e' % (times[0], dt)] + rows
    return Export('rigol_2ch_ohne_index.csv', lines, LF, ',', 'point', 3, ['CH1', 'CH2'],
                  ['V', 'V'], TimeBase.of(times), ch1)


def owon():
    """HDS/XDS: 'label :,value' lines, a blank line, then the sample's
    number and the voltage in mV; the time is number x Time interval."""
    dt, count = 8e-8, 40
    pulse = Pulse('rect', 0.5, 2.5, 10, 20, dt)
    ticks, times = grid(0, count, dt)
    header = [('Channel', 'CH1'), ('Frequency', 'F=312.5kHz'), ('Period', 'T=3.200us'),
              ('PK-PK', 'Vpp=2.000V'), ('Average', 'V=1.500V'), ('Vertical pos', '0.00mV'),
              ('Probe attenuation', '1X'), ('Voltage per ADC value', '40.00mV'),
              ('Time interval', '0.08uS')]
    lines = ['%-21s:,%s' % item for item in header] + ['', 'index,CH1_Voltage(mV)']
    lines += ['%d,%.2f' % (n, 1000 * pulse.value(n)) for n in ticks]
    return Export('owon_hds.csv', lines, CRLF, ',', 'point', 12, ['CH1_Voltage(mV)'], ['mV'],
                  TimeBase.of(times), pulse)


def siglent():
    """SDS/CML: settings in the header's own unit (here us), samples in
    seconds below Source and Second,Volt."""
    dt, first, count = 5e-8, -10, 40
    pulse = Pulse('rc', 0.2, 1.2, 0, 20, dt, tau_s=1e-7)
    ticks, times = grid(first, count, dt)
    lines = ['Record Length,%d' % count, 'Sample Interval,CH1:%.13f' % (dt * 1e6),
             'Vertical Units,CH1:V,,', 'Vertical Scale,CH1:0.20,,',
             'Vertical Offset,CH1:-0.60000,,', 'Horizontal Units,us,,',
             'Horizontal Scale,0.1000000000,,',
             'Model Number,SDS1102CML+,,', 'Serial Number,SDS00000000815,,',
             'Software Version,1.01.01.22R3,,', '', 'Source,CH1', 'Second,Volt']
    lines += ['%s,%.5f' % (siglent_time(t), pulse.value(n)) for n, t in zip(ticks, times)]
    return Export('siglent_sds.csv', lines, CRLF, ',', 'point', 14, ['CH1'], ['V'],
                  TimeBase.of(times), pulse)


def keysight():
    """InfiniiVision: x-axis and the channels' numbers, then their units."""
    dt, first, count = 5e-6, -10, 40
    ch1 = Pulse('rect', 0.0, 1.0, 0, 20, dt)
    ticks, times = grid(first, count, dt)
    lines = ['x-axis,1,2', 'second,Volt,Volt']
    lines += ['%s,%s,%s' % (engineering(t, False), engineering(ch1.value(n), True),
                            engineering(2.5 - 2 * ch1.value(n), True))
              for n, t in zip(ticks, times)]
    return Export('keysight_2ch.csv', lines, CRLF, ',', 'point', 3, ['1', '2'], ['V', 'V'],
                  TimeBase.of(times), ch1)


def picoscope():
    """PicoScope: names, units in brackets, a blank line, the samples; the
    time in the unit of the second line (here ms)."""
    dt, first, count = 5e-5, -10, 40
    a = Pulse('rc', 0.0, 5.0, 0, 20, dt, tau_s=1e-4)
    b = Pulse('rect', 0.0, 0.15, 0, 20, dt)
    ticks, times = grid(first, count, dt)
    lines = ['Time,Channel A,Channel B', '(ms),(V),(mV)', '']
    lines += ['%.8f,%.8f,%.8f' % (1000 * t, a.value(n), 1000 * b.value(n))
              for n, t in zip(ticks, times)]
    return Export('picoscope_2ch.csv', lines, CRLF, ',', 'point', 4,
                  ['Channel A', 'Channel B'], ['V', 'mV'], TimeBase.of(times), a)


def ltspice():
    """Export data as text: tab-separated, the simulator's own time steps,
    close together at the edges of PULSE(0 5 1u 100n 100n 2u)."""
    tick = 1e-9
    source = Pulse('trapezoid', 0.0, 5.0, 1050, 2100, tick, edge=100)
    ticks = (list(range(0, 1000, 250)) + list(range(1000, 1100, 25)) +
             list(range(1100, 3100, 200)) + list(range(3100, 3200, 25)) +
             list(range(3200, 6000, 400)) + [6000])
    times = [n * tick for n in ticks]
    inputs = [source.value(n) for n in ticks]
    outputs = rc_of_piecewise_linear(times, inputs, 5e-7)
    lines = ['time\tV(n001)\tV(n002)']
    lines += ['%s\t%s\t%s' % (spice(t), spice(u), spice(y))
              for t, u, y in zip(times, inputs, outputs)]
    return Export('ltspice_rc.txt', lines, CRLF, '\t', 'point', 2, ['V(n001)', 'V(n002)'],
                  ['V', 'V'], TimeBase.of(times, regular=False), source)


def cassy():
    """CASSY Lab 2 text export: MIN, MAX, SCALE, DEC, then DEF with each
    column's quantity, symbol and unit; tabs and decimal commas. An RC
    circuit with R = 100 ohm on a 5 V rectangle."""
    dt, count, tau, ohm = 0.01, 40, 0.04, 100.0
    source = Pulse('rect', 0.0, 5.0, 5, 20, dt)
    capacitor = Pulse('rc', 0.0, 5.0, 5, 20, dt, tau_s=tau)
    ticks, times = grid(0, count, dt)
    definitions = ['"Zeit" t / s', '"Spannung" U_B1 / V', '"Spannung" U_A1 / V',
                   '"Stromstärke" I_A1 / mA', '"Spannung" U_R / mV']
    decimals = [2, 3, 3, 2, 1]
    lines = ['MIN=' + '\t'.join(['0', '-10', '-10', '-100', '-10000']),
             'MAX=' + '\t'.join(['0,4', '10', '10', '100', '10000']),
             'SCALE=' + '\t'.join(['0'] * 5),
             'DEC=' + '\t'.join(str(d) for d in decimals),
             'DEF=' + '\t'.join(definitions)]
    for n, t in zip(ticks, times):
        u_r = source.value(n) - capacitor.value(n)
        values = [t, source.value(n), capacitor.value(n), 1000 * u_r / ohm, 1000 * u_r]
        lines.append('\t'.join(german(v, d) for v, d in zip(values, decimals)))
    columns = ['Spannung U_B1 / V', 'Spannung U_A1 / V', 'Stromstärke I_A1 / mA',
               'Spannung U_R / mV']
    return Export('cassy_lab.txt', lines, CRLF, '\t', 'comma', 6, columns,
                  ['V', 'V', 'mA', 'mV'], TimeBase.of(times), source, bom=True)


# --- Deep memory ---------------------------------------------------------

def write_rigol_deep(folder, name, count, channels):
    """A DS1000Z-like record of count samples, written in blocks: a 3.2 V
    rectangle over the middle half, a second channel at half its height."""
    dt = 1e-9 if count > 1000000 else 1e-7
    first = -(count // 4)
    pulse = Pulse('rect', 0.0, 3.2, 0, count // 2, dt)
    names = ['CH1', 'CH2'][:channels]
    head = ['X,%s,Start,Increment,' % ','.join(names),
            'Sequence,%s,%.6e,%.6e' % (','.join(['Volt'] * channels), first * dt, dt)]
    low = '0.00e+00,' * channels
    high = '3.20e+00,1.60e+00,' if channels == 2 else '3.20e+00,'
    with open(os.path.join(folder, name), 'w', encoding='ascii', newline='') as file:
        file.write(LF.join(head) + LF)
        block = 100000
        for start in range(0, count, block):
            file.write(''.join('%d,%s\n' % (k, high if pulse.is_on(first + k) else low)
                               for k in range(start, min(start + block, count))))
    time_base = TimeBase(first * dt, (first + count - 1) * dt, count)
    return Export(name, [], LF, ',', 'point', 3, names, ['V'] * channels, time_base, pulse)


def write_large(folder):
    os.makedirs(folder, exist_ok=True)
    tek = tektronix(count=120000, first=-30000, dt=1e-7,
                    pulse=Pulse('rect', 0.0, 2.0, 0, 60000, 1e-7), name='tektronix_deep.csv')
    write_export(folder, tek)
    deep = [tek, write_rigol_deep(folder, 'rigol_deep_2ch.csv', 120000, 2),
            write_rigol_deep(folder, 'rigol_10m.csv', 10000000, 1)]
    write_expected(folder, deep)


# --- Writing -------------------------------------------------------------

def write_export(folder, export):
    with open(os.path.join(folder, export.name), 'w', encoding='utf-8-sig' if export.bom
              else 'utf-8', newline='') as file:
        file.write(export.text())


def write_expected(folder, exports):
    rows = [EXPECTED_HEADER] + [export.expected_row() for export in exports]
    with open(os.path.join(folder, 'expected.tsv'), 'w', encoding='utf-8', newline='') as file:
        file.write('\n'.join(rows) + '\n')


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--large', metavar='FOLDER',
                        help='write the deep-memory exports into FOLDER instead')
    arguments = parser.parse_args()
    if arguments.large:
        write_large(arguments.large)
        return
    folder = os.path.dirname(os.path.abspath(__file__))
    exports = [tektronix(), rigol_one_channel(), rigol_two_channel(),
               rigol_two_channel_without_numbers(), owon(), siglent(), keysight(), picoscope(),
               ltspice(), cassy()]
    for export in exports:
        write_export(folder, export)
    write_expected(folder, exports)


if __name__ == '__main__':
    main()
