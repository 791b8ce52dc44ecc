#!/usr/bin/python3
"""A seeded sample of the replacements a dictionary makes in texts, each shown
in its context, for judging by hand.

    python3 tools/replacement-sample.py DICT N SEED TEXT [TEXT ...]

The dictionary is applied as the program's default mode does: every entry in
file order, each occurrence of its word anywhere in the text as the earlier
entries left it, left to right, replaced by field 2. Prints one tab-separated
line per sampled replacement: text, offset in the original, the word, its
replacement, and the original sentence around it with the word in [ ]; and,
with --check CLI, first verifies that the simulation gives what the program
gives (a replacement of a word formed across the edge of an earlier
replacement is not followed, and is reported as a difference)."""
import random, subprocess, sys

args = sys.argv[1:]
cli = None
if args[0] == '--check':
    cli, args = args[1], args[2:]
dict_path, n, seed, texts = args[0], int(args[1]), int(args[2]), args[3:]
raw = open(dict_path, 'rb').read().decode('gbk').strip('\r\n')
entries = []
for line in raw.split('\r\n'):
    fields = line.split('|')
    entries.append((fields[0], fields[1] if len(fields) > 1 else ''))

def apply(text):
    """The result and the replacements made, as (original offset, word, replacement).
    Pieces are (string, original offset or None for inserted text)."""
    pieces = [(text, 0)]
    made = []
    for word, repl in entries:
        if not word:
            continue
        out = []
        for s, at in pieces:
            if at is None or word not in s:
                out.append((s, at))
                continue
            pos = 0
            while True:
                k = s.find(word, pos)
                if k < 0:
                    break
                if k > pos:
                    out.append((s[pos:k], at + pos))
                out.append((repl, None))
                made.append((at + k, word, repl))
                pos = k + len(word)
            if pos < len(s):
                out.append((s[pos:], at + pos))
        pieces = out
    return ''.join(s for s, _ in pieces), made

def sentence(text, at, length):
    stops = '。！？\n；'
    start = max(text.rfind(c, 0, at) for c in stops) + 1
    ends = [text.find(c, at + length) for c in stops]
    end = min([e for e in ends if e >= 0] or [len(text)])
    s = text[start:at] + '[' + text[at:at + length] + ']' + text[at + length:end + 1]
    return s.strip()

pool = []
for path in texts:
    text = open(path, encoding='utf-8').read()
    result, made = apply(text)
    if cli:
        got = subprocess.run([cli, '--dict', dict_path, '--shuffle', 'none'], input=text.encode(),
                             capture_output=True).stdout.decode()
        if got.strip('\n') != result.strip('\n'):  # the program trims line breaks at both ends
            # A later word formed across the edge of an earlier replacement
            # (从 + 此处 → 自此处): the simulation does not follow those.
            diff = sum(a != b for a, b in zip(got, result))
            print(f'# {path}: {diff} characters differ from {cli}', file=sys.stderr)
    pool += [(path.split('/')[-1], at, w, r, sentence(text, at, len(w))) for at, w, r in made]
print(f'# {len(pool)} replacements in all; {min(n, len(pool))} drawn with random.Random({seed})', file=sys.stderr)
for row in sorted(random.Random(seed).sample(pool, min(n, len(pool)))):
    print('\t'.join(str(x) for x in row))
