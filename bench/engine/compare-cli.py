#!/usr/bin/python3
"""Times the whole rewrix-cli process on the dense dictionaries beside a plain
CPython str.replace loop over the same entries, on the same article.

    bench/engine/compare-cli.py build/program/rewrix-cli [RUNS]

Cases (20,000-character article of 200 characters a hundred times each):
  same-length  2,000 one-character entries, each rewriting about a hundred
               places; the text keeps its length.
  growing      400 entries whose replacement adds a character; the text
               grows threefold.
Prints the median wall time of RUNS runs (default 15) of each."""
import os, random, statistics, subprocess, sys, tempfile, time

cli = sys.argv[1]
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15


def case(rounds, grow):
    ch = lambda r, k: chr(0x4E00 + r * 200 + k)
    entries = [(ch(r, k), ch(r + 1, k) + ('。' if grow else ''))
               for r in range(rounds) for k in range(200)]
    rnd = random.Random(5)
    article = ''.join(ch(0, rnd.randrange(200)) for _ in range(20000))
    return entries, article


def median_ms(fn):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        fn()
        times.append((time.perf_counter() - start) * 1000)
    return statistics.median(times)


tmp = tempfile.mkdtemp()
for name, (rounds, grow) in {'same-length': (10, False), 'growing': (2, True)}.items():
    entries, article = case(rounds, grow)
    dict_path = os.path.join(tmp, name + '.dict')
    text_path = os.path.join(tmp, name + '.txt')
    with open(dict_path, 'wb') as f:
        f.write(''.join(f'{w}|{r}\r\n' for w, r in entries).encode('gbk'))
    with open(text_path, 'w', encoding='utf-8') as f:
        f.write(article)

    def loop():
        text = article
        for w, r in entries:
            if w in text:
                text = text.replace(w, r)
        return text

    expected = loop()
    out = subprocess.run([cli, '--dict', dict_path, text_path], capture_output=True, check=True)
    assert out.stdout.decode('utf-8') == expected, name + ': the results differ'
    cli_ms = median_ms(lambda: subprocess.run([cli, '--dict', dict_path, text_path],
                                              stdout=subprocess.DEVNULL, check=True))
    loop_ms = median_ms(loop)
    py_ms = median_ms(lambda: subprocess.run(
        [sys.executable, '-c', 'import sys\n'
         'e=[l.split("|") for l in open(sys.argv[1],encoding="gbk",newline="").read().split("\\r\\n") if l]\n'
         't=open(sys.argv[2],encoding="utf-8").read()\n'
         'for w,r in e:\n'
         '    t=t.replace(w,r) if w in t else t\n'
         'sys.stdout.write(t)', dict_path, text_path], stdout=subprocess.DEVNULL, check=True))
    print(f'{name}: rewrix-cli process {cli_ms:.1f} ms; CPython loop {loop_ms:.1f} ms '
          f'(whole CPython process {py_ms:.1f} ms); result {len(expected)} characters')
