#!/usr/bin/env node
// Regenerates program/data/dict.dict, the synonym dictionary the program
// ships, from pinned sources:
//   - the synonym list dicts/synonym.txt of the npm package "segment" 0.1.3
//     (MIT), hand-made pairs;
//   - the Chinese Open Wordnet (tools/data/chinese-open-wordnet/, WordNet-style
//     licence), synsets of one sense each;
//   - the word list with frequencies and parts of speech of cppjieba
//     (dict/jieba.dict.utf8 in the npm package "nodejieba" 3.5.8, MIT), which
//     decides what is a real, common word, and which longer words a word
//     sits in;
//   - our own judgements: dict-extra.txt (pairs), dict-deny.txt (pairs judged
//     wrong) and dict-inside-ok.txt (longer words that read right rewritten).
// Run by hand:
//   cd tools && npm ci --ignore-scripts && node make-dict.js
// With --check it writes nothing and fails if the committed file differs from
// what the sources give. With --sample N SEED it prints N entries' pairs drawn
// at random (seeded), for review by hand.
//
// The program applies the entries in file order, each to the text the earlier
// ones left, and (unless whole-word mode is chosen) finds words anywhere, also
// inside longer words. So the file keeps only entries that cannot hurt that
// way (see QUALITY below and MIN_INSIDE_SHARE), and the order of the lines is
// part of the result.

'use strict';

const fs = require('fs');
const path = require('path');
const { spawnSync } = require('child_process');

const HERE = __dirname;
const SEGMENT = path.join(HERE, 'node_modules', 'segment');
const SEGMENT_LIST = path.join(SEGMENT, 'dicts', 'synonym.txt');
const NODEJIEBA = path.join(HERE, 'node_modules', 'nodejieba');
const JIEBA_DICT = path.join(NODEJIEBA, 'submodules', 'cppjieba', 'dict', 'jieba.dict.utf8');
const WORDNET = path.join(HERE, 'data', 'chinese-open-wordnet', 'wn-data-cmn.tab');
const EXTRA = path.join(HERE, 'dict-extra.txt');
const DENY = path.join(HERE, 'dict-deny.txt');
const INSIDE_OK = path.join(HERE, 'dict-inside-ok.txt');
const TARGET = path.join(HERE, '..', 'program', 'data', 'dict.dict');
const VERSIONS = { segment: '0.1.3', nodejieba: '3.5.8' };
const CODE_PAGE = 'CP936';

// The choices, reported by the run and in tools/README.md.
const MIN_FREQUENCY = 1000; // cppjieba's count: below it a word is not common enough
const MIN_FREQUENCY_LISTED = 300; // for the hand-made pairs of "segment"
const MIN_FREQUENCY_CHOSEN = 50; // for ours, each judged by hand as a standard word of modern prose
const MAX_SENSES = 2; // synsets a word may be in: more senses, more wrong contexts
const MAX_SYNSET = 6; // words in a synset as the wordnet has it: big ones are loose
const MAX_ALTERNATIVES = 3; // after the replacement
const MAX_LENGTH = 4; // characters of a word
// The default mode replaces a word inside longer words too: a longer word of
// cppjieba's list that holds the word and is at least this share as frequent
// as the word itself must still be a word once the replacement stands in it
// (之所以 → 之因此, 一口气 → 一语气 and 意想不到 → 意没想到 are not).
const MIN_INSIDE_SHARE = 0.05;

// In Simplified text these words are written with 著, never 着.
const ZHE_FIXES = [
  ['着名', '著名'], ['卓着', '卓著'], ['显着', '显著'], ['着作', '著作'], ['着称', '著称'],
  ['昭着', '昭著'], ['着述', '著述'], ['土着', '土著'], ['编着', '编著'], ['着者', '著者'],
  ['论着', '论著'], ['名着', '名著'], ['巨着', '巨著'], ['原着', '原著'], ['专着', '专著'],
  ['遗着', '遗著'], ['译着', '译著'], ['着录', '著录'], ['合着', '合著'],
];

// Wordnet part of speech (last letter of the synset ID) to the cppjieba tags
// a word must have to stand for it.
const POS_MATCH = {
  n: new Set(['n', 'vn', 'an', 'ng']),
  v: new Set(['v', 'vn', 'vd']),
  a: new Set(['a', 'ad', 'an', 'z']),
  s: new Set(['a', 'ad', 'an', 'z']),
  r: new Set(['d', 'ad']),
};
// cppjieba tags of words that a synonym must never replace: names, numbers,
// measure words, pronouns, prepositions, conjunctions, particles, foreign text.
// For the pairs chosen by hand, only names, numbers and foreign text.
const NEVER_TAGS = new Set(['nr', 'nrt', 'nrfg', 'ns', 'nt', 'nz', 'm', 'mq', 'q', 'r', 'p',
  'c', 'u', 'uj', 'ul', 'uz', 'ug', 'uv', 'ud', 'y', 'e', 'o', 'x', 'eng', 't', 'f', 's']);
const NEVER_TAGS_CHOSEN = new Set(['nr', 'nrt', 'nrfg', 'ns', 'nt', 'nz', 'q', 'x', 'eng']);

// QUALITY: what every word, replacement and alternative of the shipped file is.
const CJK_WORD = /^[\u4e00-\u9fa5]{2,}$/u;

function fixZhe(word) {
  let out = word;
  for (const [wrong, right] of ZHE_FIXES) out = out.split(wrong).join(right);
  return out;
}

function iconv(args, input) {
  const r = spawnSync('iconv', args, { input, maxBuffer: 64 * 1024 * 1024 });
  if (r.error) throw new Error(`cannot run iconv: ${r.error.message}`);
  if (r.status !== 0) throw new Error(`iconv ${args.join(' ')} failed: ${r.stderr.toString().trim()}`);
  return r.stdout;
}

function checkVersion(dir, name) {
  const version = JSON.parse(fs.readFileSync(path.join(dir, 'package.json'), 'utf8')).version;
  if (version !== VERSIONS[name]) {
    throw new Error(`${name} ${version} installed, ${VERSIONS[name]} expected (run npm ci --ignore-scripts)`);
  }
}

function readLines(file) {
  return fs.readFileSync(file, 'utf8').replace(/^\uFEFF/, '').split(/\r?\n/).filter((l) => l !== '');
}

// word -> { freq, tags: Set }
function loadWordList() {
  const words = new Map();
  for (const line of readLines(JIEBA_DICT)) {
    const [word, freq, tag] = line.split(' ');
    const known = words.get(word);
    if (known) {
      known.freq = Math.max(known.freq, Number(freq));
      known.tags.add(tag);
    } else {
      words.set(word, { freq: Number(freq), tags: new Set([tag]) });
    }
  }
  return words;
}

// [{ id, pos, words: [...] }] with the morpheme marks taken out.
function loadWordnet() {
  const synsets = new Map();
  for (const line of readLines(WORDNET)) {
    if (line.startsWith('#')) continue;
    const [id, kind, lemma] = line.split('\t');
    if (kind !== 'cmn:lemma' || lemma === undefined) continue;
    const word = lemma.replace(/\+/g, '').trim();
    if (!synsets.has(id)) synsets.set(id, { id, pos: id.slice(-1), words: [] });
    const s = synsets.get(id);
    if (!s.words.includes(word)) s.words.push(word);
  }
  return [...synsets.values()];
}

function main(argv) {
  checkVersion(SEGMENT, 'segment');
  checkVersion(NODEJIEBA, 'nodejieba');
  const wordList = loadWordList();
  const synsets = loadWordnet();
  const counts = { segmentPairs: 0, segmentKept: 0, wordnetSynsets: synsets.length,
    wordnetSynsetsUsed: 0, zheFixed: 0, candidates: 0, entries: 0, alternatives: 0,
    droppedChain: 0, denied: 0, wordnetShare: 0, droppedHidden: 0, droppedInside: 0 };

  const freqOf = (w) => (wordList.has(w) ? wordList.get(w).freq : 0);
  // A real, common word that a synonym may stand for and replace.
  const usable = (w, minFreq, never = NEVER_TAGS) => {
    if (!CJK_WORD.test(w) || [...w].length > MAX_LENGTH) return false;
    const entry = wordList.get(w);
    if (!entry || entry.freq < minFreq) return false;
    return ![...entry.tags].some((t) => never.has(t));
  };

  // headword -> ordered alternatives (first the best)
  const alternatives = new Map();
  const denied = new Set(readLines(DENY).filter((l) => !l.startsWith('#')));
  // A denied pair is denied either way round, unless we chose the other
  // direction ourselves (可以|能够 is denied, 能够|可以 is ours).
  const addPair = (word, synonym, chosen = false) => {
    if (denied.has(`${word}|${synonym}`) || (!chosen && denied.has(`${synonym}|${word}`))) {
      counts.denied++;
      return;
    }
    if (word === synonym || word.includes(synonym) || synonym.includes(word)) return;
    if (!alternatives.has(word)) alternatives.set(word, []);
    const list = alternatives.get(word);
    if (!list.includes(synonym)) list.push(synonym);
  };

  // Hand-made pairs first: they are the better first choice. Ours, checked
  // against the word list like the rest, then the segmenter's.
  const refused = [];
  for (const line of readLines(EXTRA)) {
    if (line.startsWith('#')) continue;
    const [word, ...synonyms] = line.split('|');
    for (const synonym of synonyms) {
      if (usable(word, MIN_FREQUENCY_CHOSEN, NEVER_TAGS_CHOSEN) &&
          usable(synonym, MIN_FREQUENCY_CHOSEN, NEVER_TAGS_CHOSEN)) {
        addPair(word, synonym, true);
      } else {
        const tell = (w) => `${w} ${wordList.has(w) ? wordList.get(w).freq + ' ' + [...wordList.get(w).tags] : 'not a word'}`;
        refused.push(`${tell(word)} | ${tell(synonym)}`);
      }
    }
  }
  if (refused.length > 0) {
    throw new Error(`dict-extra.txt: not pairs of common words:\n  ${refused.join('\n  ')}`);
  }
  for (const line of readLines(SEGMENT_LIST)) {
    const comma = line.indexOf(',');
    if (comma < 0) continue;
    counts.segmentPairs++;
    const word = fixZhe(line.slice(0, comma));
    const synonym = fixZhe(line.slice(comma + 1));
    if (word !== line.slice(0, comma) || synonym !== line.slice(comma + 1)) counts.zheFixed++;
    if (!usable(word, MIN_FREQUENCY_LISTED) || !usable(synonym, MIN_FREQUENCY_LISTED)) continue;
    counts.segmentKept++;
    addPair(word, synonym);
  }

  // Wordnet synsets: a word in few senses, in a small synset, with a
  // synonym of the same part of speech that is common too.
  const senses = new Map();
  for (const s of synsets) for (const w of s.words) senses.set(w, (senses.get(w) || 0) + 1);
  for (const s of synsets) {
    if (s.words.length < 2 || s.words.length > MAX_SYNSET || !POS_MATCH[s.pos]) continue;
    const good = s.words.filter((w) => usable(w, MIN_FREQUENCY) && senses.get(w) <= MAX_SENSES &&
      [...wordList.get(w).tags].some((t) => POS_MATCH[s.pos].has(t)));
    if (good.length < 2) continue;
    counts.wordnetSynsetsUsed++;
    good.sort((a, b) => freqOf(b) - freqOf(a) || (a < b ? -1 : 1));
    // A pair that shares no character is far more often a loose or wrong
    // sense in this wordnet (平民/公园, 中心/中央 still pass, see
    // dict-deny.txt): keep only pairs that share one.
    for (const w of good) {
      for (const other of good) {
        if (other !== w && [...w].some((c) => other.includes(c))) addPair(w, other);
      }
    }
  }

  // The most frequent words first: where two entries cannot both stay, the
  // one that rewrites more text wins. Then keep an entry only if
  //   - its word occurs in no earlier entry's replacement or alternatives
  //     (else that entry's result would be rewritten again: chains and undo
  //     pairs), and
  //   - no earlier entry's word occurs inside its word (that entry has
  //     already rewritten every place this word could match).
  // An alternative is dropped if it holds a later entry's word, which the
  // same rule checks from the other side as the later entries come.
  const heads = [...alternatives.keys()].sort((a, b) => freqOf(b) - freqOf(a) || (a < b ? -1 : 1));
  counts.candidates = heads.length;
  const substrings = (w) => {
    const out = [];
    const chars = [...w];
    for (let i = 0; i < chars.length; i++) {
      for (let j = i + 2; j <= chars.length; j++) out.push(chars.slice(i, j).join(''));
    }
    return out;
  };
  // word -> longer words of the list that hold it and are common next to it
  const holders = new Map();
  for (const word of heads) holders.set(word, []);
  for (const [longer, { freq }] of wordList) {
    const chars = [...longer];
    if (chars.length < 3) continue;
    for (const s of substrings(longer)) {
      if (s !== longer && holders.has(s) && freq >= MIN_INSIDE_SHARE * freqOf(s) &&
          !holders.get(s).includes(longer)) holders.get(s).push(longer);
    }
  }
  const readsRight = new Set(readLines(INSIDE_OK).filter((l) => !l.startsWith('#')));
  const readsInside = (word, out) => holders.get(word).every((longer) => {
    const rewritten = longer.split(word).join(out);
    return wordList.has(rewritten) || readsRight.has(rewritten);
  });
  const written = new Set(); // every substring of two or more characters of kept outputs
  const keptWords = new Set();
  const entries = [];
  for (const word of heads) {
    if (written.has(word)) {
      counts.droppedChain++;
      continue;
    }
    if (substrings(word).some((s) => s !== word && keptWords.has(s))) {
      counts.droppedHidden++;
      continue;
    }
    const fitting = alternatives.get(word).filter((o) => readsInside(word, o));
    if (fitting.length === 0) {
      counts.droppedInside++;
      continue;
    }
    const outs = fitting.slice(0, MAX_ALTERNATIVES + 1);
    keptWords.add(word);
    for (const o of outs) for (const s of substrings(o)) written.add(s);
    entries.push([word, ...outs]);
  }
  // A later word must not hide inside an earlier output: checked above as
  // each word came. An earlier word inside a later output does no harm.
  counts.entries = entries.length;
  counts.alternatives = entries.reduce((n, e) => n + e.length - 2, 0);

  if (argv[0] === '--sample') {
    printSample(entries, Number(argv[1] || 300), Number(argv[2] || 1), freqOf);
    return;
  }

  const text = entries.map((e) => e.join('|') + '\r\n').join('');
  const bytes = iconv(['-f', 'UTF-8', '-t', CODE_PAGE], Buffer.from(text, 'utf8'));
  if (iconv(['-f', CODE_PAGE, '-t', 'UTF-8'], bytes).toString('utf8') !== text) {
    throw new Error('the encoded dictionary does not decode to its text');
  }

  let verdict;
  if (argv.includes('--check')) {
    const current = fs.existsSync(TARGET) ? fs.readFileSync(TARGET) : Buffer.alloc(0);
    if (!current.equals(bytes)) throw new Error(`${TARGET} is not what the sources give`);
    verdict = 'up to date';
  } else {
    fs.mkdirSync(path.dirname(TARGET), { recursive: true });
    const tmp = `${TARGET}.tmp`;
    fs.writeFileSync(tmp, bytes);
    fs.renameSync(tmp, TARGET);
    verdict = 'wrote';
  }
  console.log(`sources:                 segment ${VERSIONS.segment}, nodejieba ${VERSIONS.nodejieba}, Chinese Open Wordnet`);
  console.log(`thresholds:              frequency >= ${MIN_FREQUENCY} (segment's pairs >= ${MIN_FREQUENCY_LISTED}, ours >= ${MIN_FREQUENCY_CHOSEN}), senses <= ${MAX_SENSES}, synset <= ${MAX_SYNSET} words`);
  console.log(`segment pairs read/kept: ${counts.segmentPairs}/${counts.segmentKept} (着/著 fixed in ${counts.zheFixed})`);
  console.log(`wordnet synsets used:    ${counts.wordnetSynsetsUsed} of ${counts.wordnetSynsets}`);
  console.log(`pairs denied by review:  ${counts.denied}`);
  console.log(`candidate words:         ${counts.candidates}`);
  console.log(`dropped, would chain:    ${counts.droppedChain}`);
  console.log(`dropped, hidden word:    ${counts.droppedHidden}`);
  console.log(`dropped, harms words it sits in: ${counts.droppedInside} (longer words >= ${MIN_INSIDE_SHARE * 100} % as frequent)`);
  console.log(`entries written:         ${counts.entries} (${counts.alternatives} alternatives)`);
  console.log(`${verdict} ${path.relative(process.cwd(), TARGET)} (${bytes.length} bytes)`);
}

// Seeded (xorshift32) draw of n of the file's pairs (word and replacement,
// word and each alternative), printed as tab-separated lines for review:
// line, word, synonym, which field (2 = replacement), the word's frequency.
function printSample(entries, n, seed, freqOf) {
  const pairs = [];
  entries.forEach((e, i) => e.slice(1).forEach((s, k) => pairs.push([i + 1, e[0], s, k + 2])));
  let state = seed >>> 0 || 1;
  const next = () => {
    state ^= state << 13; state >>>= 0;
    state ^= state >>> 17;
    state ^= state << 5; state >>>= 0;
    return state;
  };
  const picked = new Set();
  while (picked.size < Math.min(n, pairs.length)) picked.add(next() % pairs.length);
  console.log('line\tword\tsynonym\tfield\tfrequency\tverdict');
  for (const i of [...picked].sort((a, b) => a - b)) {
    const [line, word, synonym, field] = pairs[i];
    console.log(`${line}\t${word}\t${synonym}\t${field}\t${freqOf(word)}\t`);
  }
}

try {
  main(process.argv.slice(2));
} catch (e) {
  console.error(`make-dict: ${e.message}`);
  process.exit(1);
}
