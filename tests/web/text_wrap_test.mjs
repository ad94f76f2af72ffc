// The page's line breaking, the desktop's rules, against a font whose every character is 10 pixels wide:
// node --test tests/web/
import assert from 'node:assert/strict';
import test from 'node:test';
import { wrapLines } from '../../platform/web/js/text.js';

const mono = { measureText: (s) => ({ width: [...s].length * 10 }) };

const CASES = [
    // [what, text, wrap width in pixels (0: none), lines]
    ['no width keeps each paragraph whole', 'one two three\nfour', 0, ['one two three', 'four']],
    ['breaks at the last space that fits', 'aa bb cc dd', 50, ['aa bb', 'cc dd']],
    ['a line that fits exactly stays whole', 'aa bb', 50, ['aa bb']],
    ['a word longer than the width is cut', 'abcdefgh', 30, ['abc', 'def', 'gh']],
    ['Japanese breaks where kana meet the next word', 'はがしたベッド', 50, ['はがした', 'ベッド']],
    ['and after its stops', 'はい。いいえ', 50, ['はい。', 'いいえ']],
    ['but not after the polite お that begins a word', 'です。お楽しみ', 50, ['です。', 'お楽しみ']],
    ['a Japanese word wider than the line breaks between characters', 'あいうえおかき', 30, ['あいう', 'えおか', 'き']],
    ['lines are set narrower rather than leave a character alone', 'あいうえおかきくけこ', 30, ['あい', 'うえ', 'おか', 'きく', 'けこ']],
    ['a Latin word before Japanese is not split', 'ab あいうえ', 40, ['ab', 'あいうえ']],
    ['newlines start paragraphs, each wrapped', 'aa bb\ncc dd ee', 50, ['aa bb', 'cc dd', 'ee']],
    ['Korean wraps at spaces, not between letters', '거주하는 국가', 50, ['거주하는', '국가']],
    ['a closing mark stays with the character before it', 'あいう。', 30, ['あい', 'う。']],
    ['the spaces at a break go', 'aa   bb', 30, ['aa', 'bb']],
    ['an empty line between paragraphs stays', 'aa\n\nbb', 0, ['aa', '', 'bb']],
    ['an empty text has no lines', '', 50, []],
];

test('lines of a text as the desktop sets them', () => {
    for (const [what, text, width, lines] of CASES) assert.deepEqual(wrapLines(mono, text, 10, width), lines, what);
});

test('a text is measured once for the same size and width', () => {
    let measured = 0;
    const counting = { measureText: (s) => { measured++; return mono.measureText(s); } };
    wrapLines(counting, 'counted once only', 11, 60);
    const first = measured;
    wrapLines(counting, 'counted once only', 11, 60);
    assert.equal(measured, first);
});
