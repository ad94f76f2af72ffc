// Runs the module under Node with a localStorage kept in the JSON file LS_FILE
// between runs, as a browser keeps it across reloads.
// Usage: LS_FILE=F node --no-experimental-fetch with_local_storage.cjs MODULE.js ARGS...
const fs = require('fs');
const path = require('path');
const file = process.env.LS_FILE;
const data = new Map(fs.existsSync(file) ? Object.entries(JSON.parse(fs.readFileSync(file, 'utf8'))) : []);
globalThis.localStorage = {
  getItem: (key) => (data.has(key) ? data.get(key) : null),
  setItem: (key, value) => {
    data.set(key, String(value));
    fs.writeFileSync(file, JSON.stringify(Object.fromEntries(data)));
  },
};
const entry = path.resolve(process.argv[2]);
process.argv = [process.argv[0], entry, ...process.argv.slice(3)];
require(entry);
