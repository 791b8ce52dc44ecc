#!/usr/bin/python3
"""Which word segmenter keeps the synonym dictionary's words from being
replaced inside other words.

Cuts the sentences of tools/corpus/ into sentences.tsv, finds every
occurrence of every word of the synonym dictionaries in them, asks each
segmenter (the `segment` tool, one process each) whether the occurrence starts
and ends on its word boundaries, and merges the answers into judged.tsv,
keeping the verdicts already given there by hand. Prints the figures.

    /usr/bin/python3 tools/segmenters/compare.py [--old OLD.dict] [--new NEW.dict]

Run from the repository's root, after building the tool (see README.md).
"""
import argparse
import csv
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
SEGMENTERS = ['program', 'jieba-mp', 'jieba-mix', 'jieba-hmm', 'jieba-query', 'jieba-full',
              'friso-simple', 'friso-complex', 'friso-detect', 'icu']
VERDICTS = ('word', 'inside', 'stem')
MIN_HAN = 10


def corpus_sentences():
    """Every sentence of the corpus with at least MIN_HAN Chinese characters, once."""
    out, seen = [], set()
    corpus = os.path.join(ROOT, 'tools', 'corpus')
    for name in sorted(os.listdir(corpus)):
        if not name.endswith('.txt'):
            continue
        short = name.split('-')[1][:3]  # edu, ref, zh
        with open(os.path.join(corpus, name), encoding='utf-8') as f:
            for number, line in enumerate(f, 1):
                for s in re.findall(r'[^。！？!?]+[。！？!?]?', line.strip()):
                    s = s.strip()
                    if len(re.findall(r'[\u4e00-\u9fff]', s)) >= MIN_HAN and s not in seen:
                        seen.add(s)  # the texts share a few paragraphs
                        out.append((f'{short}{len(out) + 1:03d}', name, number, s))
    return out


def dictionary_words(data):
    """The words (first fields) of a dictionary file: GBK/GB18030, CR LF."""
    text = data.decode('gb18030')
    return {line.split('|')[0] for line in text.splitlines() if '|' in line and line.split('|')[0]}


def run_segmenter(tool, name, sentences_file):
    out = subprocess.run([tool, name, sentences_file], check=True, capture_output=True,
                         text=True).stdout.splitlines()
    load_ms, rss_kb, cut_ms = out[0].split('\t')
    bounds = [set(map(int, line.split())) for line in out[1:]]
    return (float(load_ms), int(rss_kb), float(cut_ms)), bounds


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--old', help='the old shipped dictionary (default: git show bf91a84^:program/data/dict.dict)')
    ap.add_argument('--new', help='the present dictionary (default: git show bf91a84:program/data/dict.dict, '
                    'the one judged; another one adds occurrences to judge)')
    ap.add_argument('--tool', default=os.path.join(HERE, 'build', 'segment'))
    args = ap.parse_args()

    sentences = corpus_sentences()
    with open(os.path.join(HERE, 'sentences.tsv'), 'w', encoding='utf-8', newline='') as f:
        w = csv.writer(f, delimiter='\t', lineterminator='\n')
        w.writerow(['id', 'file', 'line', 'sentence'])
        w.writerows(sentences)
    os.makedirs(os.path.join(HERE, 'build'), exist_ok=True)
    plain = os.path.join(HERE, 'build', 'sentences.txt')
    with open(plain, 'w', encoding='utf-8') as f:
        f.writelines(s + '\n' for _, _, _, s in sentences)

    def read(path, revision):
        if path:
            return open(path, 'rb').read()
        return subprocess.run(['git', '-C', ROOT, 'show', revision + ':program/data/dict.dict'],
                              check=True, capture_output=True).stdout
    old = dictionary_words(read(args.old, 'bf91a84^'))
    new = dictionary_words(read(args.new, 'bf91a84'))

    occurrences = []  # (id, offset, word, dicts)
    for sid, _, _, s in sentences:
        for word in sorted(old | new):
            i = s.find(word)
            while i >= 0:
                dicts = '+'.join(n for n, d in (('old', old), ('new', new)) if word in d)
                occurrences.append((sid, i, word, dicts))
                i = s.find(word, i + 1)
    occurrences.sort(key=lambda o: (o[0], o[1], -len(o[2])))

    costs, through = {}, {}
    index = {sid: k for k, (sid, _, _, _) in enumerate(sentences)}
    for name in SEGMENTERS:
        costs[name], bounds = run_segmenter(args.tool, name, plain)
        through[name] = {(sid, off, word) for sid, off, word, _ in occurrences
                         if off in bounds[index[sid]] and off + len(word) in bounds[index[sid]]}

    judged_path = os.path.join(HERE, 'judged.tsv')
    verdicts, notes = {}, {}
    if os.path.exists(judged_path):
        with open(judged_path, encoding='utf-8') as f:
            for row in csv.DictReader(f, delimiter='\t'):
                key = (row['id'], int(row['offset']), row['word'])
                verdicts[key] = row['verdict']
                notes[key] = row.get('note', '')
    text = {sid: s for sid, _, _, s in sentences}
    with open(judged_path, 'w', encoding='utf-8', newline='') as f:
        w = csv.writer(f, delimiter='\t', lineterminator='\n')
        w.writerow(['id', 'offset', 'word', 'verdict', 'through', 'dict', 'context', 'note'])
        for sid, off, word, dicts in occurrences:
            key = (sid, off, word)
            s = text[sid]
            context = s[max(0, off - 12):off] + '【' + word + '】' + s[off + len(word):off + len(word) + 12]
            w.writerow([sid, off, word, verdicts.get(key, '?'),
                        ','.join(n for n in SEGMENTERS if key in through[n]) or '-',
                        dicts, context, notes.get(key, '')])

    keys = [(sid, off, word) for sid, off, word, _ in occurrences]
    unjudged = [k for k in keys if verdicts.get(k) not in VERDICTS]
    print(f'{len(sentences)} sentences, {sum(len(s) for s in text.values())} characters; '
          f'{len(old)} old and {len(new)} present dictionary words ({len(old | new)} together); '
          f'{len(keys)} occurrences, {len(unjudged)} not judged')
    in_new = {(sid, off, word) for sid, off, word, d in occurrences if 'new' in d}
    for title, subset in (('all the words of both dictionaries', set(keys)),
                          ("the present dictionary's words", in_new)):
        words = {k for k in subset if verdicts.get(k) == 'word'}
        stems = {k for k in subset if verdicts.get(k) == 'stem'}
        inside = {k for k in subset if verdicts.get(k) == 'inside'} | stems
        print()
        print(f'{title}: {len(subset)} occurrences, {len(words)} words of their own, '
              f'{len(inside)} inside or across other words ({len(stems)} of them stems '
              f'before a suffix: 所有|者, 浏览|器, 相似|性)')
        print()
        print('| segmenter | lets through | of them inside another word (stems) | '
              'recall of real words | load (ms) | memory (MB) |')
        print('|---|---:|---:|---:|---:|---:|')
        for name in SEGMENTERS:
            t = through[name] & subset
            bad = len(t & inside)
            judged = len(t & (words | inside))
            share = f'{bad} ({100 * bad / judged:.1f} %) ({len(t & stems)})' if judged else '-'
            recall = (f'{len(t & words)}/{len(words)} ({100 * len(t & words) / len(words):.1f} %)'
                      if words else '-')
            load_ms, rss_kb, _ = costs[name]
            print(f'| {name} | {len(t)} | {share} | {recall} | {load_ms:.0f} | {rss_kb / 1024:.0f} |')
        none = [k for k in inside if not any(k in through[n] for n in SEGMENTERS)]
        print(f'\nInside occurrences that no segmenter lets through: {len(none)} of {len(inside)}')
    return 1 if unjudged else 0


if __name__ == '__main__':
    sys.exit(main())
