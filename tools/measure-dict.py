#!/usr/bin/python3
"""Coverage of a synonym dictionary on real prose, with jieba (Debian package
python3-jieba) as the outside judge of what a word is.

    python3 tools/measure-dict.py DICT [DICT ...] -- TEXT [TEXT ...]

For each dictionary: the share of the texts' word tokens (tokens holding a
Chinese character, a letter or a digit) that are an entry's word, and how many
distinct entry words occur at all."""
import re, sys
import jieba
jieba.setLogLevel(60)

args = sys.argv[1:]
split = args.index('--')
dicts, texts = args[:split], args[split + 1:]
WORD = re.compile(r'[\u4e00-\u9fff0-9A-Za-z]')
tokens = []
for t in texts:
    tokens += [w for w in jieba.cut(open(t, encoding='utf-8').read(), HMM=False) if WORD.search(w)]
print(f'{len(texts)} texts, {len(tokens)} word tokens')
for d in dicts:
    raw = open(d, 'rb').read().decode('gbk', errors='replace').strip('\r\n')
    words = {line.split('|')[0] for line in raw.split('\r\n') if line}
    hit = [w for w in tokens if w in words]
    print(f'{d}: {len(words)} words; tokens with an entry {len(hit)}/{len(tokens)} '
          f'({len(hit) / max(1, len(tokens)):.1%}); distinct words met {len(set(hit))}')
