// Open plus save of a real sheet, side by side with two CSS libraries of the npm registry:
// postcss (parse, then write back) and lightningcss (transform, not minified). They take
// turns in one run, so that the load of the machine falls on all three alike; each figure
// is the best, over the turns, of a batch's mean time.
//   node beside_peers.mjs BENCH-DOCUMENT CSS-RESAVE SHEET PEERS-FOLDER
// PEERS-FOLDER holds node_modules with postcss and lightningcss (scripts/bench installs them).
import { execFileSync, spawnSync } from 'node:child_process';
import { readFileSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';

const [benchDocument, cssResave, sheet, peers] = process.argv.slice(2);
const require = createRequire(resolve(peers, 'package.json'));
const postcss = require('postcss');
const lightningcss = require('lightningcss');

const saved = join(peers, 'resaved.css');
const turns = Number(process.env.QW_BENCH_TURNS ?? 5);
const once = readFileSync(sheet, 'utf8');
const inputs = { 1: once, 10: once.repeat(10) };

// The mean time of one call, in milliseconds, over a batch of at least `least` seconds.
function batchMean(call, least) {
  let runs = 0;
  const start = process.hrtime.bigint();
  let spent = 0;
  do {
    call();
    ++runs;
    spent = Number(process.hrtime.bigint() - start) / 1e6;
  } while (spent < least * 1000 || runs < 2);
  return spent / runs;
}

function postcssRound(text) {
  return postcss.parse(text).toString().length;
}

function lightningRound(text) {
  const code = Buffer.from(text);
  return lightningcss.transform({ filename: 'sheet.css', code, minify: false }).code.length;
}

// Our open plus save in process: bench-document's OpenAndSave on the sheet, once and ten times,
// the mean of as many rounds as fill `least` seconds.
function ours(times, least) {
  const out = execFileSync(
    benchDocument,
    [`--benchmark_filter=OpenAndSave/${times}$`, `--benchmark_min_time=${least}`, '--benchmark_format=json'],
    { env: { ...process.env, QW_BENCH_CSS: sheet }, encoding: 'utf8' },
  );
  const run = JSON.parse(out).benchmarks[0];
  const scale = { ns: 1e-6, us: 1e-3, ms: 1, s: 1e3 }[run.time_unit];
  return run.real_time * scale;
}

// The whole css-resave process on the sheet, in milliseconds: the processor time it takes
// from start to exit, as perf counts it, where perf is there; else the time from start to
// exit seen from here, which adds the milliseconds Node takes to start a process.
const perf = spawnSync('perf', ['--version']).status === 0;
function wholeProcess() {
  if (perf) {
    const result = spawnSync('perf', ['stat', '-x,', '-e', 'task-clock', cssResave, sheet, saved],
                             { encoding: 'utf8' });
    if (result.status !== 0) throw new Error(`css-resave failed: ${result.stderr}`);
    const line = result.stderr.split('\n').find((text) => text.includes('task-clock'));
    return Number(line.split(',')[0]);
  }
  const start = process.hrtime.bigint();
  const result = spawnSync(cssResave, [sheet, saved]);
  if (result.status !== 0) throw new Error(`css-resave failed: ${result.stderr}`);
  return Number(process.hrtime.bigint() - start) / 1e6;
}

const best = {};
const keep = (key, value) => (best[key] = Math.min(best[key] ?? Infinity, value));
for (let turn = 0; turn < turns; ++turn) {
  for (const times of [1, 10]) {
    const least = times === 1 ? 0.3 : 1;
    keep(`ours${times}`, ours(times, least));
    keep(`postcss${times}`, batchMean(() => postcssRound(inputs[times]), least));
    keep(`lightningcss${times}`, batchMean(() => lightningRound(inputs[times]), least));
  }
  for (let i = 0; i < 10; ++i) keep('process', wholeProcess());
}

// Peak memory of the whole process, from GNU time, for the sheet and for an empty one.
function peakKilobytes(path) {
  const result = spawnSync('/usr/bin/time', ['-f', '%M', cssResave, path, saved], { encoding: 'utf8' });
  if (result.status !== 0) return NaN;
  return Number(result.stderr.trim().split('\n').pop());
}

const mb = (bytes) => (bytes / 1e6).toFixed(2);
const ms = (value) => value.toFixed(1).padStart(8);
const times = (a, b) => `${(b / a).toFixed(2)}x`;
console.log(`sheet: ${sheet}, ${mb(statSync(sheet).size)} MB; best of ${turns} turns, in ms`);
console.log('input     quillwork   postcss  lightningcss   postcss/ours  lightningcss/ours');
for (const n of [1, 10]) {
  const o = best[`ours${n}`], p = best[`postcss${n}`], l = best[`lightningcss${n}`];
  console.log(`${`${n}x`.padEnd(6)}${ms(o)}  ${ms(p)}  ${ms(l)}      ${times(o, p).padStart(9)}  ${times(o, l).padStart(17)}`);
}
console.log(`ten times the input takes ${(best.ours10 / best.ours1).toFixed(2)} times as long`);
console.log(`css-resave, the whole process: ${best.process.toFixed(1)} ms${perf ? ' of processor time' : ''}, ` +
            `${((best.process / best.ours1 - 1) * 100).toFixed(0)}% above the time in process`);
const peak = peakKilobytes(sheet), empty = peakKilobytes('/dev/null');
if (!Number.isNaN(peak)) {
  console.log(`css-resave's peak memory: ${mb(peak * 1024)} MB, ${mb((peak - empty) * 1024)} MB above an ` +
              `empty sheet's (${((peak - empty) * 1024 / statSync(sheet).size).toFixed(1)} times the input)`);
}
