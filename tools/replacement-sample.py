#!/usr/bin/python3
"""A seeded sample of the replacements a dictionary makes in texts, each shown
in its context, for judging by hand.

    python3 tools/replacement-sample.py DICT N SEED TEXT [TEXT ...]
    python3 tools/replacement-sample.py --whole-words CLI DICT N SEED TEXT [TEXT ...]

The dictionary is applied as the program's default mode does: every entry in
file order, each occurrence of its word anywhere in the text as the earlier
entries left it, left to right, replaced by field 2. Prints one tab-separated
line per sampled replacement: text, offset in the original, the word, its
replacement, and the original sentence around it with the word in [ ]; and,
with --check CLI, first verifies that the simulation gives what the program
gives (a replacement of a word formed across the edge of an earlier
replacement is not followed, and is reported as a difference).

With --whole-words CLI the replacements are the program's own in whole-word
mode (rewrix-cli --whole-words): it is run once with a copy of the dictionary
whose every replacement is wrapped in 【entry:replacement】, the marks are
read back, and the result with the marks taken out is checked against the
program's output with the real dictionary."""
import os, random, re, subprocess, sys, tempfile

args = sys.argv[1:]
cli = None
whole_words = None
if args[0] == '--check':
    cli, args = args[1], args[2:]
elif args[0] == '--whole-words':
    whole_words, args = args[1], args[2:]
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

MARK = re.compile(r'【(\d+):([^】]*)】')

def whole_word_replacements(text, marked_dict):
    """(original offset, word, replacement) of every replacement the program
    makes in whole-word mode, read from the marks in its output."""
    run = lambda d: subprocess.run([whole_words, '--dict', d, '--shuffle', 'none', '--whole-words'],
                                   input=text.encode(), capture_output=True, check=True).stdout.decode()
    marked = run(marked_dict)
    plain = run(dict_path)
    if MARK.sub(lambda m: m.group(2), marked) != plain:
        print('# the marked run differs from the plain one', file=sys.stderr)
    original = MARK.sub(lambda m: entries[int(m.group(1))][0], marked)
    lead = len(text) - len(text.lstrip('\r\n'))  # the program trims line breaks at both ends
    if original != text.strip('\r\n'):
        print('# the marked output does not give back the input', file=sys.stderr)
    made, shift = [], 0
    for m in MARK.finditer(marked):
        word = entries[int(m.group(1))][0]
        at = m.start() - shift
        made.append((lead + at, word, m.group(2)))
        shift += len(m.group(0)) - len(word)
    return made

marked_dict = None
if whole_words:
    fd, marked_dict = tempfile.mkstemp(suffix='.dict')
    with os.fdopen(fd, 'wb') as f:
        f.write(''.join(f'{w}|【{i}:{r}】\r\n' for i, (w, r) in enumerate(entries)).encode('gbk'))

pool = []
for path in texts:
    text = open(path, encoding='utf-8').read()
    if whole_words:
        made = whole_word_replacements(text, marked_dict)
        pool += [(path.split('/')[-1], at, w, r, sentence(text, at, len(w))) for at, w, r in made]
        continue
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
if marked_dict:
    os.unlink(marked_dict)
print(f'# {len(pool)} replacements in all; {min(n, len(pool))} drawn with random.Random({seed})', file=sys.stderr)
for row in sorted(random.Random(seed).sample(pool, min(n, len(pool)))):
    print('\t'.join(str(x) for x in row))
