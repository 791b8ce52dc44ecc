// The rich page's editor: a toolbar over an inline frame whose body is the article.
// The program reads that body's innerHTML directly and changes the article through
// window.rewrixEditor (defined at the end); this script keeps the article tidy for it,
// lets only safe and inert HTML in, keeps one undo history for the user's edits and the
// program's, and offers the formatting commands.
(function () {
  'use strict';

  var frame = document.getElementById('article');
  var doc = frame.contentDocument;
  var body = doc.body;

  var BLOCKS = {};
  ('ADDRESS ARTICLE ASIDE BLOCKQUOTE CENTER DD DETAILS DIALOG DIR DIV DL DT FIELDSET ' +
   'FIGCAPTION FIGURE FOOTER FORM H1 H2 H3 H4 H5 H6 HEADER HGROUP HR LI MAIN MENU NAV OL ' +
   'P PRE SECTION SUMMARY TABLE UL').split(' ').forEach(function (n) { BLOCKS[n] = true; });

  function isBlock(node) {
    return !!node && node.nodeType === Node.ELEMENT_NODE && BLOCKS[node.nodeName] === true;
  }
  function isBlankText(node) {
    return node.nodeType === Node.TEXT_NODE && /^[ \t\n\r\f]*$/.test(node.data);
  }

  // The rewrite command splits the article's source at CR LF to find its paragraphs, but
  // the browser serialises blocks with nothing between them and turns every parsed CR LF
  // into LF. So between two top-level neighbours of which one is a block there is always
  // exactly one text node "\r\n", and blank text before the first or after the last block
  // goes away. Text the user typed is never touched, except for line-break characters at
  // the side facing a block (they cannot be typed, they come from merged separators).
  function tidy() {
    // Clearing everything leaves the browser's placeholder line break: that is an empty
    // article, and it reads as one.
    if (body.childNodes.length === 1 && body.firstChild.nodeName === 'BR' &&
        !body.firstChild.attributes.length) {
      body.removeChild(body.firstChild);
      return;
    }
    var kids = Array.prototype.slice.call(body.childNodes);
    var prev = null;
    var run = [];
    for (var i = 0; i <= kids.length; i++) {
      var node = i < kids.length ? kids[i] : null;
      if (node && isBlankText(node)) {
        run.push(node);
        continue;
      }
      settle(prev, node, run);
      prev = node;
      run = [];
    }
  }

  function settle(before, after, run) {
    var wanted;
    if (before && after) {
      if (!isBlock(before) && !isBlock(after)) return;
      wanted = 1;
    } else if (before || after) {
      if (!isBlock(before || after)) return;
      wanted = 0;
    } else {
      wanted = 0; // only blank text in the body: an empty article
    }
    if (wanted === 1) {
      trimBreaks(before, /[\r\n]+$/);
      trimBreaks(after, /^[\r\n]+/);
    }
    if (wanted === 1 && run.length === 1) {
      if (run[0].data !== '\r\n') run[0].data = '\r\n';
      return;
    }
    run.forEach(function (n) { body.removeChild(n); });
    if (wanted === 1) body.insertBefore(doc.createTextNode('\r\n'), after);
  }

  function trimBreaks(node, pattern) {
    if (node && node.nodeType === Node.TEXT_NODE && pattern.test(node.data))
      node.data = node.data.replace(pattern, '');
  }

  var observer = new MutationObserver(function () {
    tidy();
    observer.takeRecords(); // our own changes need no second pass
  });
  observer.observe(body, { childList: true, characterData: true, subtree: true });

  function settleNow() {
    tidy();
    observer.takeRecords();
  }

  // ---------------------------------------------------------------------------------------
  // What comes in from outside (paste, drop, an opened file) is rebuilt from the elements an
  // article needs, each inert: scripts, styles, handlers, frames, forms and media are left
  // behind, and every element or attribute left behind is counted, so that the user is told.

  var XHTML = 'http://www.w3.org/1999/xhtml';
  // Kept, under the name given.
  var KEEP = {
    P: 'p', H1: 'h1', H2: 'h2', H3: 'h3', H4: 'h4', H5: 'h5', H6: 'h6',
    UL: 'ul', OL: 'ol', LI: 'li', BLOCKQUOTE: 'blockquote', BR: 'br', HR: 'hr',
    PRE: 'pre', CODE: 'code', B: 'b', STRONG: 'b', I: 'i', EM: 'i', U: 'u', INS: 'u', A: 'a',
    IMG: 'img', TABLE: 'table', CAPTION: 'caption', THEAD: 'thead', TBODY: 'tbody',
    TFOOT: 'tfoot', TR: 'tr', TH: 'th', TD: 'td'
  };
  var VOID = { br: 1, hr: 1, img: 1 };
  // Removed with all they hold.
  var DROP = {
    SCRIPT: 1, STYLE: 1, TEMPLATE: 1, HEAD: 1, TITLE: 1, META: 1, LINK: 1, BASE: 1,
    IFRAME: 1, FRAME: 1, FRAMESET: 1, OBJECT: 1, EMBED: 1, APPLET: 1, PARAM: 1, NOSCRIPT: 1,
    NOEMBED: 1, NOFRAMES: 1, SVG: 1, MATH: 1, CANVAS: 1, AUDIO: 1, VIDEO: 1, SOURCE: 1,
    TRACK: 1, INPUT: 1, SELECT: 1, TEXTAREA: 1, BUTTON: 1, OPTION: 1, OPTGROUP: 1,
    DATALIST: 1, OUTPUT: 1, PROGRESS: 1, METER: 1, MAP: 1, AREA: 1, COL: 1, COLGROUP: 1,
    DIALOG: 1, PORTAL: 1, SLOT: 1, KEYGEN: 1, MARQUEE: 1
  };
  // Removed, but what they hold is kept.
  var COUNTED_UNWRAP = { FORM: 1, FIELDSET: 1, LEGEND: 1, LABEL: 1 };
  // Containers of a page's layout: one that holds blocks only passes them on, one that
  // holds text is a paragraph of its own. Others (span, font, …) simply let their content
  // through.
  var CONTAINER = {
    DIV: 1, SECTION: 1, ARTICLE: 1, HEADER: 1, FOOTER: 1, MAIN: 1, ASIDE: 1, NAV: 1,
    FIGURE: 1, FIGCAPTION: 1, ADDRESS: 1, CENTER: 1, DD: 1, DT: 1
  };
  var BLOCK_INSIDE = 'p,div,h1,h2,h3,h4,h5,h6,ul,ol,li,blockquote,table,section,article,' +
    'header,footer,main,aside,nav,figure,figcaption,address,center,pre,dl,hr';
  // Elements whose presence makes an article more than blank.
  var SUBSTANCE = 'img,table,hr,iframe,video,audio,object,embed,svg,canvas,input,select,' +
    'textarea,button,math';

  function safeHref(href) {
    return /^\s*(https?:|mailto:)/i.test(href || '');
  }
  // An image keeps its address as written; only data: images are shown, the others stay a
  // placeholder box (the page's policy refuses to load them).
  function safeSrc(src) {
    var value = (src || '').trim();
    if (value === '') return false;
    if (/^(data:image\/|https?:|\/\/)/i.test(value)) return true;
    return !/^[a-z][a-z0-9+.\-]*:/i.test(value); // relative
  }

  function keepAttributes(tag, source, target, state) {
    var attrs = source.attributes;
    for (var i = 0; i < attrs.length; i++) {
      var name = attrs[i].name.toLowerCase();
      var value = attrs[i].value;
      var kept = false;
      if (tag === 'a') {
        kept = (name === 'href' && safeHref(value)) || name === 'title';
      } else if (tag === 'img') {
        kept = (name === 'src' && safeSrc(value)) || name === 'alt' || name === 'title' ||
          ((name === 'width' || name === 'height') && /^\s*\d{1,5}\s*$/.test(value));
      } else if (tag === 'td' || tag === 'th') {
        kept = (name === 'colspan' || name === 'rowspan') && /^\s*\d{1,4}\s*$/.test(value);
      }
      if (kept) target.setAttribute(name, value);
      else state.removed++;
    }
  }

  // Word processors and web pages often mark bold, italic and underline by style only.
  function styleWrappers(el, target) {
    var style = el.style;
    if (!style) return target;
    var wraps = [];
    var weight = style.fontWeight;
    if (weight === 'bold' || weight === 'bolder' || parseInt(weight, 10) >= 600) wraps.push('b');
    if (style.fontStyle === 'italic' || style.fontStyle === 'oblique') wraps.push('i');
    if (/underline/.test(style.textDecoration || style.textDecorationLine || '')) wraps.push('u');
    wraps.forEach(function (tag) {
      var w = target.ownerDocument.createElement(tag);
      target.appendChild(w);
      target = w;
    });
    return target;
  }

  function rebuild(source, target, state) {
    var own = target.ownerDocument;
    for (var node = source.firstChild; node; node = node.nextSibling) {
      if (node.nodeType === Node.TEXT_NODE) {
        target.appendChild(own.createTextNode(node.data));
        continue;
      }
      if (node.nodeType !== Node.ELEMENT_NODE) continue;
      var name = node.nodeName.toUpperCase();
      if (node.namespaceURI !== XHTML || DROP[name]) {
        state.removed++;
        continue;
      }
      var tag = KEEP[name];
      if (CONTAINER[name] && !node.querySelector(BLOCK_INSIDE)) tag = 'p';
      var into = target;
      if (tag) {
        var el = own.createElement(tag);
        keepAttributes(tag, node, el, state);
        target.appendChild(el);
        into = el;
      } else {
        if (COUNTED_UNWRAP[name]) state.removed++;
        // What an unwrapped container carried goes with it; a handler is still named.
        for (var i = 0; i < node.attributes.length; i++)
          if (/^on/i.test(node.attributes[i].name)) state.removed++;
      }
      if (!tag || !VOID[tag]) rebuild(node, styleWrappers(node, into), state);
    }
  }

  var inert = document.implementation.createHTMLDocument('');

  // Safe, inert HTML for `html`, and how many elements and attributes were left out.
  function sanitize(html) {
    var parsed = new DOMParser().parseFromString(html, 'text/html');
    var state = { removed: 0 };
    // A page's head holds no article; what could act there is still named.
    Array.prototype.forEach.call(parsed.head.children, function (el) {
      var name = el.nodeName;
      if (name === 'SCRIPT' || name === 'STYLE' || name === 'LINK' || name === 'BASE' ||
          name === 'TEMPLATE' || (name === 'META' && el.hasAttribute('http-equiv') &&
          /refresh/i.test(el.getAttribute('http-equiv'))))
        state.removed++;
    });
    var holder = inert.createElement('div');
    rebuild(parsed.body, holder, state);
    return { html: holder.innerHTML, removed: state.removed };
  }

  function escapeText(text) {
    return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
  }

  // Each line of a plain-text article is one of its paragraphs; a single line pasted into
  // a paragraph stays text of that paragraph.
  function textToHtml(text, asBlocks) {
    var lines = String(text).split(/\r\n|\r|\n/);
    if (lines.length === 1 && !asBlocks) return escapeText(lines[0]);
    return lines.filter(function (line) { return line.trim() !== ''; })
      .map(function (line) { return '<p>' + escapeText(line) + '</p>'; }).join('');
  }

  // The article's nodes for `html`, parsed as body.innerHTML would parse it, but where
  // nothing runs or loads until the nodes are in the article.
  function parseArticle(html) {
    var holder = inert.createElement('body');
    holder.innerHTML = html;
    var fragment = doc.createDocumentFragment();
    while (holder.firstChild) fragment.appendChild(doc.adoptNode(holder.firstChild));
    return fragment;
  }

  var notice = document.getElementById('notice');
  var noticeTimer = null;
  function tell(removed) {
    if (!(removed > 0)) return;
    notice.textContent = '已移除 ' + removed + ' 个不支持的元素（脚本、表单等）';
    notice.hidden = false;
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(function () { notice.hidden = true; }, 15000);
  }
  notice.addEventListener('click', function () { notice.hidden = true; });

  function hasSubstance(node) {
    if (/\S/.test(node.textContent)) return true;
    return !!(node.querySelector && node.querySelector(SUBSTANCE));
  }
  function fragmentHasSubstance(fragment) {
    var holder = inert.createElement('div');
    holder.appendChild(inert.importNode(fragment, true));
    return hasSubstance(holder);
  }
  // Nothing a reader would see: no text, no image, no table.
  function articleBlank() {
    return !hasSubstance(body);
  }
  // Whether `range` holds everything of the article a reader would see.
  function coversArticle(range) {
    var before = doc.createRange();
    before.setStart(body, 0);
    before.setEnd(range.startContainer, range.startOffset);
    if (/\S/.test(before.toString()) || fragmentHasSubstance(before.cloneContents())) return false;
    var after = doc.createRange();
    after.setStart(range.endContainer, range.endOffset);
    after.setEnd(body, body.childNodes.length);
    return !/\S/.test(after.toString()) && !fragmentHasSubstance(after.cloneContents());
  }

  function selectionRange() {
    var selection = doc.getSelection();
    if (selection.rangeCount) {
      var range = selection.getRangeAt(0);
      if (body.contains(range.startContainer) && body.contains(range.endContainer)) return range;
    }
    return null;
  }

  // The caret at the start or the end of the article. Setting the selection also ends the
  // browser's open typing step, so that the next keys typed make an undo step of their own.
  function placeCaret(atEnd) {
    var range = doc.createRange();
    range.selectNodeContents(body);
    range.collapse(!atEnd);
    var selection = doc.getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
  }

  // ---------------------------------------------------------------------------------------
  // Undo. The browser keeps the history of the user's edits; a change the program makes to
  // the whole article (a rewrite, a conversion, clearing, an opened file) is a step of this
  // script's own, which keeps the article's very nodes aside. Taking such a step back puts
  // those nodes back, so the article is exactly as it was, and the browser's own history
  // from before it, whose steps refer to those nodes, works again.

  var undoSteps = [];
  var redoSteps = [];
  var MAX_STEPS = 30;
  var MAX_KEPT = 64 * 1024 * 1024; // characters of HTML
  var nativeCall = false;

  function swapChildren(fragment) {
    var range = doc.createRange();
    range.selectNodeContents(body);
    var taken = range.extractContents();
    body.appendChild(fragment);
    return taken;
  }

  // Replaces the whole article by `fragment`, as one step of the history.
  function replaceArticle(fragment, caretAtEnd) {
    settleNow();
    clearChanges();
    var beforeHtml = body.innerHTML;
    var taken = swapChildren(fragment);
    settleNow();
    undoSteps.push({ other: taken, beforeHtml: beforeHtml, afterHtml: body.innerHTML });
    // Each step keeps a whole article twice over: long articles keep fewer steps.
    var kept = 0;
    for (var i = undoSteps.length - 1; i >= 0; i--) {
      kept += undoSteps[i].beforeHtml.length + undoSteps[i].afterHtml.length;
      if (i < undoSteps.length - 1 && (kept > MAX_KEPT || undoSteps.length - i > MAX_STEPS)) {
        undoSteps.splice(0, i + 1);
        break;
      }
    }
    redoSteps = [];
    placeCaret(caretAtEnd);
  }

  function swapStep(step) {
    step.other = swapChildren(step.other);
    settleNow();
    placeCaret(false);
  }

  function runNative(command) {
    nativeCall = true;
    try {
      return doc.execCommand(command, false, null);
    } finally {
      nativeCall = false;
    }
  }

  function undo() {
    settleNow();
    clearChanges();
    var now = body.innerHTML;
    var step = undoSteps[undoSteps.length - 1];
    if (!step || now !== step.afterHtml) {
      // The user's edits since the program's last step come first.
      if (doc.queryCommandEnabled('undo')) {
        runNative('undo');
        settleNow();
        if (body.innerHTML !== now || !step) return true;
      }
      if (!step) return false;
    }
    swapStep(step);
    undoSteps.pop();
    redoSteps.push(step);
    return true;
  }

  function redo() {
    settleNow();
    clearChanges();
    var now = body.innerHTML;
    var step = redoSteps[redoSteps.length - 1];
    if (!step || now !== step.beforeHtml) {
      if (doc.queryCommandEnabled('redo')) {
        runNative('redo');
        settleNow();
        if (body.innerHTML !== now || !step) return true;
      }
      if (!step) return false;
    }
    swapStep(step);
    redoSteps.pop();
    undoSteps.push(step);
    return true;
  }

  // ---------------------------------------------------------------------------------------
  // Receiving content.

  var LARGE = 262144;

  // Puts safe `html` where the selection is, as a paste does. Into a blank article, or over
  // a selection that holds all of it, the content replaces the article, so that nothing of
  // an old heading's shape captures it. A very large paste goes in after the top-level
  // block that holds the caret, as one step of the history, instead of through the
  // browser's slow editing command.
  function insertContent(html, text) {
    settleNow();
    clearChanges();
    var range = selectionRange();
    if (!range) {
      placeCaret(true);
      range = selectionRange();
    }
    if (articleBlank() || (!range.collapsed && coversArticle(range))) {
      replaceArticle(parseArticle(text !== undefined ? textToHtml(text, true) : html), true);
      return;
    }
    if (text !== undefined) html = textToHtml(text, false);
    if (html.length < LARGE) {
      doc.execCommand('insertHTML', false, html);
      return;
    }
    if (!range.collapsed) {
      // What the paste replaces goes first, as the browser's own step.
      doc.execCommand('delete', false, null);
      range = selectionRange() || range;
    }
    var top = range.endContainer;
    if (top === body) top = body.childNodes[range.endOffset - 1] || null;
    while (top && top.parentNode !== body) top = top.parentNode;
    var path = top ? Array.prototype.indexOf.call(body.childNodes, top) : -1;
    var copy = doc.createDocumentFragment();
    for (var node = body.firstChild; node; node = node.nextSibling)
      copy.appendChild(node.cloneNode(true));
    var incoming = parseArticle(html);
    var after = path >= 0 ? copy.childNodes[path].nextSibling : null;
    copy.insertBefore(incoming, after);
    replaceArticle(copy, true);
  }

  function fromTransfer(data) {
    var html = data.getData('text/html');
    if (html) {
      var clean = sanitize(html);
      return { html: clean.html, removed: clean.removed };
    }
    var text = data.getData('text/plain');
    return text ? { text: text, removed: 0 } : null;
  }

  body.addEventListener('paste', function (event) {
    var data = event.clipboardData;
    if (!data) return;
    event.preventDefault();
    var incoming = fromTransfer(data);
    if (!incoming) return;
    insertContent(incoming.html, incoming.text);
    tell(incoming.removed);
  });

  // Content dragged in from elsewhere follows the paste rules; moving text within the
  // article stays the browser's own business.
  var draggingInside = false;
  body.addEventListener('dragstart', function () { draggingInside = true; });
  body.addEventListener('dragend', function () { draggingInside = false; });
  body.addEventListener('drop', function (event) {
    if (draggingInside || !event.dataTransfer) return;
    event.preventDefault();
    var incoming = fromTransfer(event.dataTransfer);
    var at = doc.caretRangeFromPoint(event.clientX, event.clientY);
    if (!incoming) return;
    if (at && body.contains(at.startContainer)) {
      var selection = doc.getSelection();
      selection.removeAllRanges();
      selection.addRange(at);
    }
    insertContent(incoming.html, incoming.text);
    tell(incoming.removed);
  });

  // The browser's undo and redo (keys, context menu) go through the one history; deleting
  // everything leaves an empty article, not an empty heading that captures what comes next.
  doc.addEventListener('keydown', function (event) {
    if (!(event.ctrlKey || event.metaKey) || event.altKey) return;
    var key = String(event.key || '').toLowerCase();
    if (key === 'z' && !event.shiftKey) {
      event.preventDefault();
      undo();
    } else if (key === 'y' || (key === 'z' && event.shiftKey)) {
      event.preventDefault();
      redo();
    }
  }, true);
  body.addEventListener('beforeinput', function (event) {
    if (nativeCall) return;
    if (event.inputType === 'historyUndo' || event.inputType === 'historyRedo') {
      event.preventDefault();
      if (event.inputType === 'historyUndo') undo(); else redo();
      return;
    }
    if (/^delete/.test(event.inputType)) {
      var range = selectionRange();
      if (range && !range.collapsed && coversArticle(range)) {
        event.preventDefault();
        replaceArticle(doc.createDocumentFragment(), false);
      }
    }
  });
  body.addEventListener('input', function (event) {
    clearChanges();
    if (event.inputType !== 'historyUndo' && event.inputType !== 'historyRedo') redoSteps = [];
  });

  // Links are kept for the article, never followed inside the editor.
  ['click', 'auxclick'].forEach(function (type) {
    doc.addEventListener(type, function (event) {
      var target = event.target;
      if (target && target.nodeType !== Node.ELEMENT_NODE) target = target.parentNode;
      if (target && target.closest && target.closest('a')) event.preventDefault();
    }, true);
  });

  // ---------------------------------------------------------------------------------------
  // What a rewrite replaced, shown over the article: boxes in a layer outside the body, so
  // that the article, its serialisation and its history never hold a mark. They go with
  // the next edit or command.

  var HIDDEN = { SCRIPT: 1, STYLE: 1, TEMPLATE: 1, IFRAME: 1, NOEMBED: 1, NOFRAMES: 1,
                 TITLE: 1, NOSCRIPT: 1 };
  var layer = null;
  var tip = null;
  var marks = [];   // {range, original}, in the article's order
  var shown = [];   // {left, top, right, bottom, mark} of the boxes drawn
  var drawPending = false;

  // The article's text as the program measures it: its text nodes in order, leaving out
  // what is never shown and the blanks between top-level blocks.
  function textNodes() {
    var walker = doc.createTreeWalker(body, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT, {
      acceptNode: function (node) {
        if (node.nodeType === Node.ELEMENT_NODE)
          return HIDDEN[node.nodeName] ? NodeFilter.FILTER_REJECT : NodeFilter.FILTER_SKIP;
        return node.parentNode === body && isBlankText(node) ? NodeFilter.FILTER_SKIP
                                                             : NodeFilter.FILTER_ACCEPT;
      }
    });
    var nodes = [];
    for (var node = walker.nextNode(); node; node = walker.nextNode()) nodes.push(node);
    return nodes;
  }

  function showChanges(spans) {
    settleNow();
    clearChanges();
    if (!Array.isArray(spans) || !spans.length) return 0;
    var nodes = textNodes();
    var starts = [];
    var text = '';
    nodes.forEach(function (node) { starts.push(text.length); text += node.data; });
    function locate(offset, atEnd) {
      var lo = 0, hi = nodes.length - 1;
      while (lo < hi) {
        var mid = (lo + hi + 1) >> 1;
        if (starts[mid] < offset || (!atEnd && starts[mid] === offset)) lo = mid; else hi = mid - 1;
      }
      return { node: nodes[lo], offset: offset - starts[lo] };
    }
    var drift = 0;
    spans.forEach(function (span) {
      var length = span.length | 0;
      var want = (span.offset | 0) + drift;
      var expected = typeof span.text === 'string' ? span.text : null;
      if (length <= 0) return;
      if (expected !== null && text.substr(want, length) !== expected) {
        // The browser's text may differ slightly from the program's (line breaks beside
        // blocks): find the stretch close by, else leave it unmarked.
        var from = Math.max(0, want - 64);
        var found = text.indexOf(expected, from);
        if (found < 0 || found > want + 64) return;
        drift += found - want;
        want = found;
      }
      if (want + length > text.length || !nodes.length) return;
      var start = locate(want, false);
      var end = locate(want + length, true);
      var range = doc.createRange();
      range.setStart(start.node, start.offset);
      range.setEnd(end.node, end.offset);
      marks.push({ range: range, original: String(span.original || '') });
    });
    if (marks.length) {
      layer = doc.createElement('div');
      layer.setAttribute('style', 'position:absolute;left:0;top:0;width:0;height:0;' +
        'pointer-events:none;z-index:2147483647');
      doc.documentElement.appendChild(layer);
      drawMarks();
    }
    return marks.length;
  }

  // Only the boxes near the visible part are drawn, so that thousands of marks cost
  // nothing while scrolling.
  function drawMarks() {
    drawPending = false;
    if (!layer) return;
    var win = frame.contentWindow;
    layer.textContent = '';
    tip = null;
    shown = [];
    var x = win.scrollX, y = win.scrollY;
    var top = -200, bottom = win.innerHeight + 200;
    var lo = 0, hi = marks.length;
    while (lo < hi) {
      var mid = (lo + hi) >> 1;
      if (marks[mid].range.getBoundingClientRect().bottom < top) lo = mid + 1; else hi = mid;
    }
    var html = '';
    for (var i = lo; i < marks.length && shown.length < 4000; i++) {
      var rects = marks[i].range.getClientRects();
      if (rects.length && rects[0].top > bottom) break;
      for (var k = 0; k < rects.length; k++) {
        var r = rects[k];
        if (r.width <= 0 || r.height <= 0) continue;
        shown.push({ left: r.left + x, top: r.top + y, right: r.right + x, bottom: r.bottom + y,
                     mark: marks[i] });
        html += '<div style="position:absolute;left:' + (r.left + x) + 'px;top:' + (r.top + y) +
          'px;width:' + r.width + 'px;height:' + r.height + 'px;background:rgb(255,236,153);' +
          'mix-blend-mode:multiply"></div>';
      }
    }
    layer.innerHTML = html;
  }

  function redrawSoon() {
    if (!layer || drawPending) return;
    drawPending = true;
    frame.contentWindow.requestAnimationFrame(drawMarks);
  }
  frame.contentWindow.addEventListener('scroll', redrawSoon);
  frame.contentWindow.addEventListener('resize', redrawSoon);

  doc.addEventListener('mousemove', function (event) {
    if (!layer) return;
    var win = frame.contentWindow;
    var px = event.clientX + win.scrollX, py = event.clientY + win.scrollY;
    var hit = null;
    for (var i = 0; i < shown.length && !hit; i++) {
      var b = shown[i];
      if (px >= b.left && px < b.right && py >= b.top && py < b.bottom) hit = b.mark;
    }
    if (!hit) {
      if (tip) tip.hidden = true;
      return;
    }
    if (!tip) {
      tip = doc.createElement('div');
      tip.setAttribute('style', 'position:absolute;padding:2px 6px;background:#ffffe1;' +
        'border:1px solid #767676;color:#000;font:12px sans-serif;white-space:pre;' +
        'box-shadow:1px 1px 3px rgba(0,0,0,.25)');
      layer.appendChild(tip);
    }
    tip.textContent = '原文：' + (hit.original === '' ? '（空）' : hit.original);
    tip.style.left = (px + 12) + 'px';
    tip.style.top = (py + 18) + 'px';
    tip.hidden = false;
  });

  function clearChanges() {
    marks = [];
    shown = [];
    tip = null;
    if (layer && layer.parentNode) layer.parentNode.removeChild(layer);
    layer = null;
  }

  // What the user types straight into the body (the first line of an empty article) becomes
  // a paragraph, like every line after it.
  body.addEventListener('input', function () {
    var selection = doc.getSelection();
    var node = selection.rangeCount ? selection.anchorNode : null;
    if (!node || node === body) return;
    while (node.parentNode && node.parentNode !== body) node = node.parentNode;
    if (node.parentNode !== body || isBlock(node) || isBlankText(node)) return;
    doc.execCommand('formatBlock', false, 'p');
  });

  body.contentEditable = 'true';
  body.spellcheck = false;
  doc.execCommand('defaultParagraphSeparator', false, 'p');
  var style = doc.createElement('style');
  style.textContent =
    'html{height:100%;cursor:text}' +
    'body{min-height:calc(100% - 24px);margin:0;padding:12px 14px;outline:none;' +
    'font:14px/1.75 "WenQuanYi Micro Hei","AR PL UMing CN",sans-serif;color:#1d1d1d;' +
    'word-wrap:break-word}' +
    'p{margin:0 0 .6em}h1,h2,h3,h4,h5,h6{margin:.3em 0 .5em;line-height:1.4}' +
    'table{border-collapse:collapse;margin:0 0 .6em}td,th{border:1px solid #c3cad3;' +
    'padding:2px 6px}img{max-width:100%}a{color:#1a56a8}' +
    // An image the editor does not load: a box with its alt text in place of the picture.
    'img:not([src^="data:" i]){display:inline-block;min-width:96px;min-height:40px;' +
    'box-sizing:border-box;border:1px dashed #98a4b3;background:#f2f4f7;color:#536070;' +
    'font-size:12px;vertical-align:middle}';
  doc.head.appendChild(style);

  // The toolbar keeps the article's selection: its buttons never take the focus.
  var toolbar = document.getElementById('toolbar');
  var blockSelect = document.getElementById('block');

  function run(command, value) {
    frame.contentWindow.focus();
    if (command === 'insertUnorderedList' || command === 'insertOrderedList')
      toggleList(command === 'insertOrderedList' ? 'ol' : 'ul');
    else if (command === 'undo')
      undo();
    else if (command === 'redo')
      redo();
    else
      doc.execCommand(command, false, value);
    refreshToolbar();
  }

  // The top-level nodes that the selection touches, blank separators left out.
  function touchedBlocks() {
    var selection = doc.getSelection();
    if (!selection.rangeCount) return [];
    var range = selection.getRangeAt(0);
    function topOf(container, offset, atEnd) {
      var node = container;
      if (node === body) {
        var index = atEnd ? offset - 1 : offset;
        node = body.childNodes[Math.min(Math.max(index, 0), body.childNodes.length - 1)];
      }
      while (node && node.parentNode !== body) node = node.parentNode;
      return node || null;
    }
    var first = topOf(range.startContainer, range.startOffset, false);
    var last = topOf(range.endContainer, range.endOffset, !range.collapsed);
    var nodes = [];
    for (var node = first; node; node = node.nextSibling) {
      if (!isBlankText(node)) nodes.push(node);
      if (node === last) break;
    }
    return nodes;
  }

  // The browser's own list commands nest lists inside paragraphs and merge paragraphs when
  // a list is removed; an article needs each paragraph to stay a top-level block. So the
  // touched blocks become the items of one list, or, when they already are such a list,
  // its items become paragraphs again.
  function toggleList(tag) {
    var blocks = touchedBlocks();
    if (!blocks.length) return;
    var name = tag.toUpperCase();
    var selection = doc.getSelection();
    if (blocks.every(function (b) { return b.nodeName === name; })) {
      var firstParagraph = null;
      blocks.forEach(function (list) {
        Array.prototype.slice.call(list.childNodes).forEach(function (item) {
          if (item.nodeType === Node.TEXT_NODE && isBlankText(item)) return;
          var paragraph = doc.createElement('p');
          if (item.nodeName === 'LI') {
            while (item.firstChild) paragraph.appendChild(item.firstChild);
          } else {
            paragraph.appendChild(item);
          }
          body.insertBefore(paragraph, list);
          firstParagraph = firstParagraph || paragraph;
        });
        body.removeChild(list);
      });
      if (firstParagraph) {
        var caret = doc.createRange();
        caret.selectNodeContents(firstParagraph);
        caret.collapse(false);
        selection.removeAllRanges();
        selection.addRange(caret);
      }
      return;
    }
    var html = '<' + tag + '>';
    blocks.forEach(function (block) {
      if (block.nodeName === 'UL' || block.nodeName === 'OL') {
        Array.prototype.forEach.call(block.children, function (item) {
          html += item.nodeName === 'LI' ? item.outerHTML : '<li>' + item.outerHTML + '</li>';
        });
      } else if (block.nodeType === Node.TEXT_NODE) {
        html += '<li>' + escapeText(block.data) + '</li>';
      } else if (isBlock(block)) {
        html += '<li>' + block.innerHTML + '</li>';
      } else if (block.nodeType === Node.ELEMENT_NODE) {
        html += '<li>' + block.outerHTML + '</li>';
      }
    });
    html += '</' + tag + '>';
    var whole = doc.createRange();
    whole.setStartBefore(blocks[0]);
    whole.setEndAfter(blocks[blocks.length - 1]);
    selection.removeAllRanges();
    selection.addRange(whole);
    // Through the editing command, so that undo takes the list away again.
    doc.execCommand('insertHTML', false, html);
  }

  toolbar.addEventListener('mousedown', function (event) {
    if (event.target.closest('button')) event.preventDefault();
  });
  toolbar.addEventListener('click', function (event) {
    var button = event.target.closest('button[data-command]');
    if (button) run(button.getAttribute('data-command'));
  });
  blockSelect.addEventListener('change', function () {
    run('formatBlock', '<' + blockSelect.value + '>');
  });

  function refreshToolbar() {
    ['bold', 'italic', 'underline', 'insertUnorderedList', 'insertOrderedList']
      .forEach(function (command) {
        var button = toolbar.querySelector('[data-command="' + command + '"]');
        var on = false;
        try { on = doc.queryCommandState(command); } catch (e) { on = false; }
        button.classList.toggle('active', on);
      });
    var block = '';
    try { block = String(doc.queryCommandValue('formatBlock') || '').toLowerCase(); } catch (e) {}
    blockSelect.value = /^h[1-4]$/.test(block) ? block : 'p';
  }
  doc.addEventListener('selectionchange', refreshToolbar);
  body.addEventListener('keyup', refreshToolbar);

  // ---------------------------------------------------------------------------------------
  // The program's interface. Every function answers at once; none waits for anything.
  window.rewrixEditor = {
    // The article replaced by `html` as written (the program's own result), one step of
    // the history.
    setArticle: function (html) {
      replaceArticle(parseArticle(String(html)), false);
      return true;
    },
    // An opened file replaces the article; HTML through the paste rules. Answers how many
    // elements and attributes were left out.
    importHtml: function (html) {
      var clean = sanitize(String(html));
      replaceArticle(parseArticle(clean.html), false);
      tell(clean.removed);
      return clean.removed;
    },
    importText: function (text) {
      replaceArticle(parseArticle(textToHtml(String(text), true)), false);
      return 0;
    },
    // The program's paste: as the user's paste at the selection.
    pasteHtml: function (html) {
      var clean = sanitize(String(html));
      insertContent(clean.html);
      tell(clean.removed);
      return clean.removed;
    },
    pasteText: function (text) {
      insertContent(undefined, String(text));
      return 0;
    },
    undo: undo,
    redo: redo,
    canUndo: function () {
      return undoSteps.length > 0 || doc.queryCommandEnabled('undo');
    },
    canRedo: function () {
      return redoSteps.length > 0 || doc.queryCommandEnabled('redo');
    },
    selectAll: function () {
      frame.contentWindow.focus();
      body.focus();
      var range = doc.createRange();
      range.selectNodeContents(body);
      var selection = doc.getSelection();
      selection.removeAllRanges();
      selection.addRange(range);
      return true;
    },
    clearArticle: function () {
      replaceArticle(doc.createDocumentFragment(), false);
      return true;
    },
    isEmpty: function () {
      settleNow();
      return articleBlank();
    },
    // Marks stretches of the article's text: [{offset, length, original, text}], offsets in
    // UTF-16 code units of the text as textNodes() gives it. Answers how many were marked.
    showChanges: showChanges,
    clearChanges: function () {
      clearChanges();
      return true;
    }
  };
})();
