// Runs a script of commands (see program_script.h) on the page's build of
// the program, under node: node program_script.cjs SPEKTRALYSE_JS SCRIPT.
// It answers the page's hooks as the native runner's ports do and prints
// the same lines of JSON.
'use strict';
const fs = require('fs');
const path = require('path');

const [moduleFile, scriptFile] = process.argv.slice(2);
const answers = [];
const print = (object) => process.stdout.write(JSON.stringify(object) + '\n');
const defaultAnswer = (buttons) =>
  buttons === 'yesno' ? 'yes' : buttons === 'savediscardcancel' ? 'discard' : 'ok';
const next = (otherwise) => (answers.length > 0 ? answers.shift() : otherwise);

const hooks = {
  measureTextWidth: (text) => 6 * [...text].length,
  showDialog: (caption, text, buttons) => {
    const answer = next(defaultAnswer(buttons));
    print({dialog: text, answer});
    return answer;
  },
  askText: (question, suggested) => {
    const answer = next(suggested);
    print({ask: question, answer});
    return answer;
  },
  askFileName: (title, suggested) => next(suggested),
  editTask: (title) => print({editTask: title}),
  focusedEdit: () => null,
  focusControl: () => {},
  takeDrawingFocus: () => true,
  returnDrawingFocus: () => {},
  showHint: (text) => print({hint: text}),
  announce: (text) => print({announce: text}),
  download: (name, text) => print({saved: name, bytes: Buffer.byteLength(text)}),
};

require(path.resolve(moduleFile))(hooks).then((module) => {
  module.speakLanguage('de');
  const program = new module.Program();
  const request = (name) => { if (name) print({request: name}); };
  const lines = fs.readFileSync(scriptFile, 'utf8').split('\n');
  lines.forEach((line, index) => {
    const words = line.trim().split(/\s+/);
    const [command] = words;
    const number = (k) => Number(words[k]);
    switch (command) {
      case '':
        break;
      case 'edit': {
        const rest = line.replace(/^\s*edit\s+\S+\s*/, '');
        program.editLeft(words[1], rest);
        break;
      }
      case 'list': program.listChosen(words[1], number(2)); break;
      case 'click': request(program.click(words[1])); break;
      case 'trigger': request(program.trigger(words[1])); break;
      case 'press': program.pointerPressed(number(1), number(2), number(3) || 0); break;
      case 'move': program.pointerMoved(number(1), number(2), words[3] === 'held', false, false); break;
      case 'release': program.pointerReleased(); break;
      case 'double': program.doubleClicked(number(1), number(2), false); break;
      case 'key':
        program.keyPressed(words[1], words.includes('shift'), words.includes('control'));
        break;
      case 'leave': program.drawingLeft(); break;
      case 'answer': answers.push(words[1]); break;
      case 'open':
        program.openText(words[1], fs.readFileSync(path.join(path.dirname(scriptFile), words[2]), 'utf8'));
        break;
      case 'page': program.showWorkshopPage(number(1)); break;
      case 'set': program.workshopControlSet(words[1], number(2)); break;
      case 'pointer': program.workshopPointer(number(1), number(2), words[3] === 'pressed'); break;
      case 'pointer-left': program.workshopPointerLeft(); break;
      case 'play': program.workshopPlayFrame(); break;
      case 'closed': program.workshopClosed(); break;
      case 'draw-workshop': program.drawWorkshop(number(1), 1000, 560, 1); break;
      case 'workshop-csv': print({csv: program.workshopCsv(number(1))}); break;
      case 'frame': print({frame: program.frame()}); break;
      case 'spectrum': print({csv: program.spectrumCsv()}); break;
      default:
        if (command.startsWith('#')) break;
        process.stderr.write(`line ${index + 1}: unknown command: ${line}\n`);
        process.exit(1);
    }
  });
});
